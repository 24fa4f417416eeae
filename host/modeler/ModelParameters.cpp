/*
 * Splits a parameter text of "name=value" pairs, separated by "|", into an ordered list of name
 * and value strings and answers typed readings from it. Every reader looks a name up through Find,
 * which ignores ASCII case and takes the first match when a name is repeated. Numbers are parsed
 * with from_chars whatever the locale, and any value that cannot be used goes to Fail, which
 * throws EModelerError naming the parameter and quoting its raw value. Each reading builds on the
 * one before: Number, then Length rejects negatives, then PositiveLength rejects zero. The
 * overloads with a default use it only when the name is absent, so a value that is present but bad
 * still throws.
 */
#include "host/modeler/ModelParameters.h"

#include <charconv>
#include <cmath>

#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

namespace {

bool SameName(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I) {
        char X = A[I], Y = B[I];
        // Only ASCII letters fold; any other byte is compared as it stands.
        if (X >= 'A' && X <= 'Z') X = static_cast<char>(X - 'A' + 'a');
        if (Y >= 'A' && Y <= 'Z') Y = static_cast<char>(Y - 'A' + 'a');
        if (X != Y) return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
    return Text;
}

// The whole text as a number ("1.27", "-0.5", "1E-5"), in the "C" form whatever the locale.
std::optional<double> ParseNumber(std::string_view Text) {
    Text = Trimmed(Text);
    // from_chars takes a leading minus but not a plus, so a plus is skipped here.
    if (!Text.empty() && Text.front() == '+') Text.remove_prefix(1);
    if (Text.empty()) return std::nullopt;
    double Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The whole text must be read, so "1.27mm" fails, and a value out of range gives an error.
    // from_chars also accepts "inf" and "nan", which the finiteness test turns away.
    if (Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Value))
        return std::nullopt;
    return Value;
}

std::string Quoted(std::string_view Text) { return "\"" + std::string(Text) + "\""; }

}  // namespace

TModelParameters::TModelParameters(std::string_view Text) {
    // As the parameter list writes it: a value ends at a single "|"; "||" is one "|" of the value.
    size_t Pos = 0;
    while (Pos < Text.size()) {
        std::string Pair;
        while (Pos < Text.size()) {
            if (Text[Pos] == '|') {
                // "A=x||y|B=2" gives A = "x|y" and B = "2".
                if (Pos + 1 < Text.size() && Text[Pos + 1] == '|') {
                    Pair += '|';
                    Pos += 2;
                    continue;
                }
                ++Pos;
                break;
            }
            Pair += Text[Pos++];
        }
        // Blank pieces, such as those in "A=1| |B=2" or after a trailing "|", are skipped.
        if (Trimmed(Pair).empty()) continue;
        const size_t Equals = Pair.find('=');
        if (Equals == std::string::npos)
            throw EModelerError("the parameter text " + Quoted(Pair) +
                                " has no \"=\" between name and value");
        // Only the name is trimmed; the value keeps its spaces, which the number readers trim
        // later.
        const std::string Name(Trimmed(std::string_view(Pair).substr(0, Equals)));
        if (Name.empty()) throw EModelerError("the parameter text " + Quoted(Pair) + " has no name");
        // A repeated name is kept, but Find only ever returns its first value.
        FValues.emplace_back(Name, Pair.substr(Equals + 1));
    }
}

const std::string* TModelParameters::Find(std::string_view Name) const {
    for (const auto& [Key, Value] : FValues)
        if (SameName(Key, Name)) return &Value;
    return nullptr;
}

const std::string& TModelParameters::Require(std::string_view Name) const {
    const std::string* Value = Find(Name);
    if (!Value) throw EModelerError("the parameter " + Quoted(Name) + " is missing");
    return *Value;
}

bool TModelParameters::Has(std::string_view Name) const { return Find(Name) != nullptr; }

void TModelParameters::Fail(std::string_view Name, const std::string& Problem) const {
    const std::string* Value = Find(Name);
    std::string Text = "the parameter " + Quoted(Name);
    // The raw value is quoted when present, so the message shows what was read.
    if (Value) Text += " (" + Quoted(*Value) + ")";
    throw EModelerError(Text + " " + Problem);
}

double TModelParameters::Number(std::string_view Name) const {
    const std::optional<double> Value = ParseNumber(Require(Name));
    if (!Value) Fail(Name, "is not a number");
    // Fail always throws, so an empty Value is never read.
    return *Value;
}

double TModelParameters::Number(std::string_view Name, double Default) const {
    return Has(Name) ? Number(Name) : Default;
}

double TModelParameters::Length(std::string_view Name) const {
    const double Value = Number(Name);
    if (Value < 0) Fail(Name, "is negative");
    return Value;
}

double TModelParameters::Length(std::string_view Name, double Default) const {
    return Has(Name) ? Length(Name) : Default;
}

double TModelParameters::PositiveLength(std::string_view Name) const {
    const double Value = Length(Name);
    if (Value <= 0) Fail(Name, "must be above zero");
    return Value;
}

int TModelParameters::Count(std::string_view Name) const {
    const double Value = Number(Name);
    // The bound keeps the value within int. "2.5" fails, while "3.0" passes as 3.
    if (Value < 0 || Value != std::floor(Value) || Value > 100000) Fail(Name, "is not a count");
    return static_cast<int>(Value);
}

int TModelParameters::Count(std::string_view Name, int Default) const {
    return Has(Name) ? Count(Name) : Default;
}

std::vector<int> TModelParameters::CountList(std::string_view Name) const {
    std::vector<int> Result;
    const std::string* Text = Find(Name);
    if (!Text) return Result;
    std::string_view Rest = *Text;
    // An absent or blank list gives an empty result rather than an error, unlike Points, which
    // requires the name.
    if (Trimmed(Rest).empty()) return Result;
    while (true) {
        const size_t Comma = Rest.find(',');
        // With no comma left, substr takes the rest. An empty piece fails, as in "1,,2" or "1,2,",
        // and the 1e9 bound keeps each count within int.
        const std::optional<double> Value = ParseNumber(Rest.substr(0, Comma));
        if (!Value || *Value < 0 || *Value != std::floor(*Value) || *Value > 1e9)
            Fail(Name, "is not a list of counts separated by commas");
        Result.push_back(static_cast<int>(*Value));
        if (Comma == std::string_view::npos) break;
        Rest.remove_prefix(Comma + 1);
    }
    return Result;
}

std::vector<TPoint2> TModelParameters::Points(std::string_view Name) const {
    std::vector<TPoint2> Result;
    std::string_view Rest = Trimmed(Require(Name));
    while (!Rest.empty()) {
        const size_t Close = Rest.find(']');
        const size_t Comma = Rest.find(',');
        // Each point must begin with "[" and have its comma before its "]". "[1,2,3]" passes this
        // test, but its y "2,3" then fails to parse.
        if (Rest.front() != '[' || Close == std::string_view::npos || Comma == std::string_view::npos ||
            Comma > Close)
            Fail(Name, "is not a list of points written [x,y][x,y]...");
        const std::optional<double> X = ParseNumber(Rest.substr(1, Comma - 1));
        const std::optional<double> Y = ParseNumber(Rest.substr(Comma + 1, Close - Comma - 1));
        if (!X || !Y) Fail(Name, "is not a list of points written [x,y][x,y]...");
        Result.push_back({*X, *Y});
        // Blanks between points are trimmed, so "[1,2] [3,4]" gives two points, and a blank value
        // gives none.
        Rest = Trimmed(Rest.substr(Close + 1));
    }
    return Result;
}

}  // namespace tessaly::modeler
