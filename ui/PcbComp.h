// The coordinate edit: an edit box for one PCB length, shown with its unit ("0.6452mm", "25.4mil")
// and offered as host coordinates (1/10000 mil) through State, in the unit chosen by Units.
#pragma once

#include <cstdint>

#include "host/api/PcbTypes.h"
#include "ui/XPEdits2.h"

namespace tessaly {

// Coordinates read from a text are clamped to 99999 mil either way.
inline constexpr int32_t kMaxEditCoord = 999990000;

class TEditCoord : public TXPEdit {
    Q_OBJECT

public:
    // Shows "0.0Mil" in mils with State 0.
    explicit TEditCoord(QWidget* Parent = nullptr);

    // Read: the coordinate the program last set while the text still equals the text it showed
    // then (ignoring ASCII case), else the coordinate read from the text (unit words in the text
    // win over Units, a bare number takes Units), clamped. Write: shows Value in Units.
    int32_t GetState() const;
    void SetState(int32_t Value);

    host::TUnit GetUnits() const { return FUnit; }
    // Shows the same coordinate in the other unit.
    void SetUnits(host::TUnit Value);

    // Sets the unit without converting and shows 0 in it.
    void Initialise(host::TUnit AUnit);
    // Whether the text is a number once its unit words are removed.
    bool IsValidPCBCoord() const;

private:
    host::TUnit FUnit = host::eMetric;
    QString FOriginalText;
    int32_t FOriginalCoord = 0;
};

}  // namespace tessaly
