// Reading back what a two-terminal drawing made: the extent of a group of tracks and of a 3D body's
// outline, in millimetres; and what a package row makes when the batch writes it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Package.h"
#include "support/BatchRow.h"
#include "support/DrawingProbe.h"

namespace tessaly::test {

struct TExtent {
    long double Left, Bottom, Right, Top;
};

inline TExtent ExtentOf(const std::vector<TTrackSeen>& Tracks) {
    TExtent E{1e9L, 1e9L, -1e9L, -1e9L};
    for (const TTrackSeen& T : Tracks) {
        E.Left = std::min({E.Left, T.X1, T.X2});
        E.Right = std::max({E.Right, T.X1, T.X2});
        E.Bottom = std::min({E.Bottom, T.Y1, T.Y2});
        E.Top = std::max({E.Top, T.Y1, T.Y2});
    }
    return E;
}

inline TExtent ExtentOf(const host::HostRef<host::IPCB_ComponentBody>& Body) {
    TExtent E{1e9L, 1e9L, -1e9L, -1e9L};
    const auto Contour = Body->GetOutlineContour();
    for (int32_t I = 0; I < Contour->GetState_Count(); ++I) {
        E.Left = std::min(E.Left, MM(Contour->GetState_PointX(I)));
        E.Right = std::max(E.Right, MM(Contour->GetState_PointX(I)));
        E.Bottom = std::min(E.Bottom, MM(Contour->GetState_PointY(I)));
        E.Top = std::max(E.Top, MM(Contour->GetState_PointY(I)));
    }
    return E;
}

inline void ExpectExtent(const TExtent& E, long double Left, long double Bottom, long double Right,
                         long double Top) {
    EXPECT_NEAR(E.Left, Left, cCoordTolerance);
    EXPECT_NEAR(E.Bottom, Bottom, cCoordTolerance);
    EXPECT_NEAR(E.Right, Right, cCoordTolerance);
    EXPECT_NEAR(E.Top, Top, cCoordTolerance);
}

// The row of Cells through a new controller of TController into Library under Name.
template <class TController>
TWrittenRow WriteRow(const host::HostRef<host::IPCB_Library>& Library,
                     const std::vector<std::pair<std::string, std::string>>& Cells, const std::string& Name) {
    TPackage Row(1);
    // The batch names the footprint and keeps the row's description column.
    Row.SetState_Value("FootprintDescription", "");
    for (const auto& [Column, Value] : Cells) Row.SetState_Value(Column, Value);
    return WriteBatchRow<TController>(Library, Row, Name);
}

// The standoff and overall height of a body, in millimetres.
inline std::pair<long double, long double> HeightsOf(const host::HostRef<host::IPCB_ComponentBody>& Body) {
    return {MM(Body->GetStandoffHeight()), MM(Body->GetOverallHeight())};
}

// A case of a family's table of rows: the family's row with More over it, and what the footprint
// must be. With a Refusal, an error holding that text and no footprint; without one, a footprint,
// no error, and what Check finds in its drawing.
struct TTwoTerminalRowCase {
    const char* Label;
    std::vector<std::pair<std::string, std::string>> More;
    std::string Refusal;
    std::function<void(const TDrawing&)> Check;
};

template <class TController>
void ExpectRowCases(const host::HostRef<host::IPCB_Library>& Library,
                    const std::vector<std::pair<std::string, std::string>>& Row,
                    const std::vector<TTwoTerminalRowCase>& Cases) {
    int32_t Index = 0;
    for (const TTwoTerminalRowCase& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        std::vector<std::pair<std::string, std::string>> Cells = Row;
        for (const auto& Cell : Case.More) {
            const auto Found = std::find_if(Cells.begin(), Cells.end(),
                                            [&](const auto& C) { return C.first == Cell.first; });
            if (Found != Cells.end())
                Found->second = Cell.second;
            else
                Cells.push_back(Cell);
        }
        const TWrittenRow Outcome = WriteRow<TController>(Library, Cells, "CASE-" + std::to_string(++Index));
        const auto Holds = [&](const std::string& Text) {
            return std::any_of(
                Outcome.Messages.begin(), Outcome.Messages.end(),
                [&](const std::string& Message) { return Message.find(Text) != std::string::npos; });
        };
        if (!Case.Refusal.empty()) {
            EXPECT_FALSE(Outcome.Written);
            EXPECT_TRUE(Holds(Case.Refusal)) << ::testing::PrintToString(Outcome.Messages);
            continue;
        }
        EXPECT_TRUE(Outcome.Written) << ::testing::PrintToString(Outcome.Messages);
        EXPECT_FALSE(Holds("Error: ")) << ::testing::PrintToString(Outcome.Messages);
        if (Outcome.Written && Case.Check) Case.Check(Outcome.Drawing);
    }
}

// A check of a drawing's 3D bodies: Count of them, each from Standoff up to Top.
inline std::function<void(const TDrawing&)> BodiesBetween(size_t Count, long double Standoff,
                                                          long double Top) {
    return [=](const TDrawing& D) {
        ASSERT_EQ(D.Bodies.size(), Count);
        for (const auto& Body : D.Bodies) {
            const auto [Bottom, Height] = HeightsOf(Body);
            EXPECT_NEAR(Bottom, Standoff, cCoordTolerance);
            EXPECT_NEAR(Height, Top, cCoordTolerance);
        }
    };
}

// A check of a drawing's lands "1" and "2": C apart along the axis, each X across it and Y along it.
inline std::function<void(const TDrawing&)> TwoLands(long double C, long double X, long double Y) {
    return [=](const TDrawing& D) {
        ASSERT_EQ(D.Pads.size(), 2u);
        EXPECT_NEAR(D.Pads.at("2").X - D.Pads.at("1").X, C, cCoordTolerance);
        for (const char* Name : {"1", "2"}) {
            EXPECT_NEAR(D.Pads.at(Name).XSize, X, cCoordTolerance) << Name;
            EXPECT_NEAR(D.Pads.at(Name).YSize, Y, cCoordTolerance) << Name;
        }
    };
}

}  // namespace tessaly::test
