// Package dimensions: spans, body, height, pin count and leads. The SOP page adds the pitch.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

// The page both package pages are made of; WithPitch adds the pitch edit.
class TSOICPackagePage : public TSOICPage {
public:
    TXPEdit* ecHmin = nullptr;
    TXPEdit* ecHmax = nullptr;
    TXPEdit* ecAmax = nullptr;
    TXPEdit* ecA1Min = nullptr;
    TXPEdit* ecEmin = nullptr;
    TXPEdit* ecEmax = nullptr;
    TXPEdit* ecDmin = nullptr;
    TXPEdit* ecDmax = nullptr;
    TXPEdit* edN = nullptr;
    TXPEdit* ecBmin = nullptr;
    TXPEdit* ecBmax = nullptr;
    TXPEdit* ecLmin = nullptr;
    TXPEdit* ecLmax = nullptr;
    TXPEdit* ecPitch = nullptr;  // SOP only
    TXPGroupBox* XPGroupBox12 = nullptr;

protected:
    TSOICPackagePage(TFootprintGenerator_SOIC& AGenerator, bool WithPitch);
};

class TFrame_SOICPackage final : public TSOICPackagePage {
public:
    explicit TFrame_SOICPackage(TFootprintGenerator_SOIC& AGenerator) : TSOICPackagePage(AGenerator, false) {}
};

}  // namespace tessaly
