// The package page of the families with lead-count variants (SOT23, SOTFL): the variant list and,
// for the 3-lead variant, its pin-order list. The family adds the body edits and binds them; the
// page reads the pin order after them and writes the variant and the pin order after them.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "families/common/pages/PageKit.h"
#include "families/kits/dualrow/pages/PinOrderList.h"

namespace tessaly {

// One variant: its list entry and lead count; its index is the variant's number (CompSubType).
struct TLeadVariant {
    const char* Name;
    int32_t LeadCount;
};

class TLeadVariantPackagePage : public TFamilyPage {
public:
    // The first WizardVariants variants are always listed; a later one (4 or 8 leads, from a
    // package list) only while the job has it, so that loading such a job keeps its lead count.
    TLeadVariantPackagePage(TFamilyGeneratorBase& AGenerator, const QString& Family,
                            std::vector<TLeadVariant> Variants, int WizardVariants,
                            TValueRef<int32_t> SubType, TValueRef<int32_t> LeadCount,
                            std::span<int32_t> PinNumbers, int X, int Y);

    // The chosen variant: its number, the lead count, the pin-order list shown for 3 leads only,
    // the pictures; then the page is validated.
    void ComboBox_PackageTypeChange();

    TXPComboBox* ComboBox_PackageType = nullptr;
    std::unique_ptr<TPinOrderList> PinOrder;

protected:
    void ControlsRead() override;
    void ControlsWritten() override;

private:
    // Lists the wizard's variants and Current when it is another one.
    void FillVariants(int32_t Current);

    std::vector<TLeadVariant> FVariants;
    int FWizardVariants;
    TValueRef<int32_t> FSubType, FLeadCount;
    std::span<int32_t> FPinNumbers;
};

}  // namespace tessaly
