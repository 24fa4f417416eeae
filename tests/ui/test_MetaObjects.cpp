/*
 * Checks that every control class reports its own namespaced Qt class name and that Qt's type
 * look-ups tell the classes apart. One of each control is built under a single page widget, and
 * each one's metaObject()->className() is compared with the expected name. Direct children are
 * then counted per base class, so a class that borrowed its parent's meta-object would inflate a
 * count or let a cast succeed.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "ui/FormSupport.h"
#include "ui/PcbComp.h"
#include "ui/TreeList.h"
#include "ui/WinXPButtons.h"
#include "ui/XPButton.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPDXCombo.h"
#include "ui/XPDXEdit.h"
#include "ui/XPEdits2.h"
#include "ui/XPExtEdits.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"
#include "ui/XPLists.h"
#include "ui/XPPanels.h"
#include "ui/XPProgress.h"
#include "ui/XPScrolls.h"
#include "ui/XPSplitButton.h"
#include "ui/XPTabs.h"
#include "ui/XPTreeList.h"
#include "ui/XPUpDown.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

// Counts only Page's immediate children whose meta-object is T or derives from it, so inner child
// widgets that a control creates for itself are not included.
template <class T>
qsizetype DirectChildren(const QWidget& Parent) {
    return Parent.findChildren<T*>(QString(), Qt::FindDirectChildrenOnly).size();
}

// Catches a control class without a meta-object of its own: Qt would then take it for its nearest
// Qt base, so findChildren and qobject_cast to it match every widget.
TEST(MetaObjects, EachControlClassIsItsOwnQtClass) {
    // Page owns every control made below through its parent pointer and deletes them when the test
    // ends.
    QWidget Page;
    // Each name has no namespace; the check below adds "tessaly::" because moc reports the
    // qualified name.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> Controls = {
        {"TXPLabel", [&] { return new TXPLabel(&Page); }},
        {"TXPEdit", [&] { return new TXPEdit(&Page); }},
        {"TEditCoord", [&] { return new TEditCoord(&Page); }},
        {"TXPDXEdit", [&] { return new TXPDXEdit(&Page); }},
        {"TXPDirectoryEdit", [&] { return new TXPDirectoryEdit(&Page); }},
        {"TXPComboBox", [&] { return new TXPComboBox(&Page); }},
        {"TXPDXCombobox", [&] { return new TXPDXCombobox(&Page); }},
        {"TXPButton", [&] { return new TXPButton(&Page); }},
        {"TXPBitBtn", [&] { return new TXPBitBtn(&Page); }},
        {"TXPSplitButton", [&] { return new TXPSplitButton(&Page); }},
        {"TXPCheckBox", [&] { return new TXPCheckBox(&Page); }},
        {"TXPRadioButton", [&] { return new TXPRadioButton(&Page); }},
        {"TXPGroupBox", [&] { return new TXPGroupBox(&Page); }},
        {"TXPExtPanel", [&] { return new TXPExtPanel(&Page); }},
        {"TXPListBox", [&] { return new TXPListBox(&Page); }},
        {"TXPProgressBar", [&] { return new TXPProgressBar(&Page); }},
        {"TCustomXPScrollBar", [&] { return new TCustomXPScrollBar(&Page); }},
        {"TXPPageControl", [&] { return new TXPPageControl(&Page); }},
        {"TXPTabSheet", [&] { return new TXPTabSheet(&Page); }},
        {"TTreeList", [&] { return new TTreeList(&Page); }},
        {"TXPTreeList", [&] { return new TXPTreeList(&Page); }},
        {"TXPUpDown", [&] { return new TXPUpDown(&Page); }},
        {"TXPWizard", [&] { return new TXPWizard(&Page); }},
        {"TFrame", [&] { return new TFrame(&Page); }},
    };
    for (const auto& [Name, Make] : Controls) {
        const QWidget* Control = Make();
        // Holds only if the class declares its own meta-object; otherwise the name of its nearest
        // Qt base comes back.
        EXPECT_STREQ(Control->metaObject()->className(), (std::string("tessaly::") + Name).c_str());
    }
    // Each look-up finds its own class and those derived from it, nothing else.
    EXPECT_EQ(DirectChildren<TXPLabel>(Page), 1);
    EXPECT_EQ(DirectChildren<TXPEdit>(Page), 2);  // the edit and the coordinate edit
    EXPECT_EQ(DirectChildren<TCustomTreeList>(Page), 2);
    EXPECT_EQ(DirectChildren<TXPCustomButtonEdit>(Page), 3);  // directory edit, combo boxes
    EXPECT_EQ(DirectChildren<TXPCheckControl>(Page), 2);
    // A TXPLabel without its own meta-object would use its base's staticMetaObject, so this cast
    // would wrongly succeed on an edit.
    EXPECT_EQ(qobject_cast<TXPLabel*>(Page.findChild<TXPEdit*>()), nullptr);
}

}  // namespace
}  // namespace tessaly
