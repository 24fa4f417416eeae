/*
 * Shows a package-type combo of lead-count variants and, for variant 0 only, a three-row pin-order
 * list, and ties both to the job's sub-type, lead count and pin numbers. ControlsWritten pushes
 * the job's values into the controls, a user choice goes through ComboBox_PackageTypeChange, and
 * ControlsRead copies the list's designators into the shared PinNumbers span.
 */
#include "families/kits/dualrow/pages/LeadVariantPage.h"

#include "ui/XPCombo.h"

namespace tessaly {

TLeadVariantPackagePage::TLeadVariantPackagePage(TFamilyGeneratorBase& AGenerator, const QString& Family,
                                                 std::vector<TLeadVariant> Variants, int WizardVariants,
                                                 TValueRef<int32_t> SubType, TValueRef<int32_t> LeadCount,
                                                 std::span<int32_t> PinNumbers, int X, int Y)
    : TFamilyPage(AGenerator, true),
      FVariants(std::move(Variants)),
      FWizardVariants(WizardVariants),
      FSubType(std::move(SubType)),
      FLeadCount(std::move(LeadCount)),
      FPinNumbers(PinNumbers) {
    ComboBox_PackageType = AddComboBox("ComboBox_PackageType", "Package Type", X, Y, 120);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        FillVariants(0);
        ComboBox_PackageType->SetItemIndex(0);
    }
    // The handler is attached only after the first fill and selection, so building the page sets
    // no sub-type or lead count.
    ComboBox_PackageType->OnChange = [this](QObject*) { ComboBox_PackageTypeChange(); };
    PinOrder = std::make_unique<TPinOrderList>(this, Family + " 3-Lead Pin Order", X, Y + 36, 3,
                                               "Move selected Pad Designator up in list",
                                               "Move selected Pad Designator down in list");
    PinOrder->OnChanged = [this] { ValidatePage(); };
}

void TLeadVariantPackagePage::FillVariants(int32_t Current) {
    auto& Items = ComboBox_PackageType->Items();
    Items.Clear();
    for (int I = 0; I < static_cast<int>(FVariants.size()); ++I)
        if (I < FWizardVariants || I == Current) Items.AddObject(FVariants[static_cast<size_t>(I)].Name, I);
}

void TLeadVariantPackagePage::ComboBox_PackageTypeChange() {
    const int Index = ComboBox_PackageType->GetItemIndex();
    if (Index < 0) return;
    // The entry's variant number is used, not its list position, because the two differ once a
    // later variant is appended.
    const int32_t Variant = ComboBox_PackageType->Items().Objects(Index).toInt();
    PinOrder->SetVisible(Variant == 0);
    FSubType.Set(Variant);
    UpdatePictures();
    FLeadCount.Set(FVariants[static_cast<size_t>(Variant)].LeadCount);
    ValidatePage();
}

void TLeadVariantPackagePage::ControlsRead() {
    const std::vector<int32_t> Numbers = PinOrder->GetState_PinOrder();
    // Only as many numbers are copied as both sides hold. A designator that is no whole number
    // makes GetState_PinOrder throw before anything is copied or drawn.
    for (size_t I = 0; I < Numbers.size() && I < FPinNumbers.size(); ++I) FPinNumbers[I] = Numbers[I];
    DrawModel();
}

void TLeadVariantPackagePage::ControlsWritten() {
    const int32_t Variant = FSubType.Get();
    const bool Listed = Variant >= 0 && Variant < static_cast<int32_t>(FVariants.size());
    // A variant the wizard does not list gets its entry while the job has it; one without any
    // variant leaves the list as it is (the chain refuses it).
    if (Listed && Variant >= FWizardVariants) {
        const int Shown = ComboBox_PackageType->GetItemIndex();
        // The list is refilled only when the shown entry is not already this variant, so a
        // repeated write leaves it unchanged.
        if (Shown < 0 || ComboBox_PackageType->Items().Objects(Shown).toInt() != Variant) {
            TFormLoadScope Loading;
            FillVariants(Variant);
        }
    }
    // An unlisted number selects nothing and leaves the previous choice shown.
    if (Listed)
        for (int I = 0; I < ComboBox_PackageType->Items().Count(); ++I)
            if (ComboBox_PackageType->Items().Objects(I).toInt() == Variant)
                ComboBox_PackageType->SetItemIndex(I);
    PinOrder->SetVisible(Variant == 0);
    // Rows stop at the shorter of the three names and FPinNumbers.
    PinOrder->SetState_PinOrder({"Top left", "Bottom left", "Right"}, FPinNumbers);
    if (PinOrder->IsVisible()) PinOrder->FocusPinOne();
}

}  // namespace tessaly
