// The parameter string a family hands to the modeler, read into named values: "Name=Value|Name=Value",
// a "|" inside a value written doubled. Names compare ignoring ASCII case. Lengths are millimetres.
//
// Every getter that cannot give its value raises EModelerError with a message that names the
// parameter and says what is wrong with it, so the user can find the field behind it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly::modeler {

struct TPoint2 {
    double X = 0, Y = 0;
};

class TModelParameters {
public:
    // Raises EModelerError for a pair without "=" or an empty name.
    explicit TModelParameters(std::string_view Text);

    bool Has(std::string_view Name) const;

    // A length: a finite number, not negative.
    double Length(std::string_view Name) const;
    double Length(std::string_view Name, double Default) const;  // Default when the parameter is absent
    // A length that must be above zero.
    double PositiveLength(std::string_view Name) const;
    // Any finite number (angles, switches such as -1).
    double Number(std::string_view Name) const;
    double Number(std::string_view Name, double Default) const;
    // A whole number, not negative ("8", also "8.0" as a Double adder writes it).
    int Count(std::string_view Name) const;
    int Count(std::string_view Name, int Default) const;
    // A comma-separated list of whole numbers, not negative; a blank value is an empty list, an
    // absent parameter too.
    std::vector<int> CountList(std::string_view Name) const;
    // "[x,y][x,y]...": an outline; a blank value is an empty outline.
    std::vector<TPoint2> Points(std::string_view Name) const;

    // "the parameter "Name" ...": for checks made by the families' builders.
    [[noreturn]] void Fail(std::string_view Name, const std::string& Problem) const;

private:
    const std::string* Find(std::string_view Name) const;
    const std::string& Require(std::string_view Name) const;

    std::vector<std::pair<std::string, std::string>> FValues;
};

}  // namespace tessaly::modeler
