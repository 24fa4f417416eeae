#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "batch/PackageGroupList.h"

namespace tessaly {
namespace {

std::unique_ptr<TPackage> Row(int32_t Number) { return std::make_unique<TPackage>(Number); }

// Catches paths that differ only in letter case put in one group (two lists' rows in one file), a
// group list in addition order instead of sorted ignoring case, a spelling replaced by another, and
// entries reordered or merged by name.
TEST(PackageGroupListTest, PathsGroupByTheirExactSpellingSortedIgnoringCase) {
    TPackageGroupList Groups;
    Groups.AddPackageInfo("C:/Out/B.PcbLib", "FP1", "b.csv", "SOIC", Row(1));
    Groups.AddPackageInfo("C:/Out/a.PcbLib", "FP2", "a.csv", "QFN", Row(2));
    Groups.AddPackageInfo("C:/OUT/A.PCBLIB", "FP2", "A.csv", "QFN", Row(1));
    Groups.AddPackageInfo("C:/Out/a.PcbLib", "FP2", "a.csv", "Chip Array", Row(3));

    ASSERT_EQ(Groups.PackageGroupCount(), 3);
    EXPECT_EQ(Groups.GetPackageGroupName(0), "C:/OUT/A.PCBLIB");
    EXPECT_EQ(Groups.GetPackageGroupName(1), "C:/Out/a.PcbLib");
    EXPECT_EQ(Groups.GetPackageGroupName(2), "C:/Out/B.PcbLib");

    const TPackageGroup* Upper = Groups.GetPackageGroup(0);
    ASSERT_EQ(Upper->PackageInfoCount(), 1);
    EXPECT_EQ(Upper->GetPackageInfo(0)->SourceFileName(), "A.csv");
    const TPackageGroup* A = Groups.GetPackageGroup(1);
    ASSERT_NE(A, nullptr);
    ASSERT_EQ(A->PackageInfoCount(), 2);
    const TPackageInfo* First = A->GetPackageInfo(0);
    const TPackageInfo* Second = A->GetPackageInfo(1);
    EXPECT_EQ(First->FootprintName, "FP2");
    EXPECT_EQ(First->PackageType(), "QFN");
    EXPECT_EQ(First->SourceFileName(), "a.csv");
    EXPECT_EQ(First->Package()->PackageNumber(), 2);
    EXPECT_EQ(Second->FootprintName, "FP2");
    EXPECT_EQ(Second->PackageType(), "Chip Array");
    EXPECT_EQ(Second->SourceFileName(), "a.csv");
    EXPECT_EQ(Second->Package()->PackageNumber(), 3);
    EXPECT_EQ(Groups.GetPackageGroup(2)->GetPackageInfo(0)->Package()->PackageNumber(), 1);
}

// Catches an entry named after the list or family of the entry before it (their names are shared
// while the lists' rows come one after the other), an entry moved or changed as later ones are
// added, and one let go of its row that loses its number, label, list or family.
TEST(PackageGroupListTest, EachEntryKeepsItsListAndFamilyAndOutlivesItsRow) {
    TPackageGroupList Groups;
    const struct {
        const char* File;
        const char* Family;
    } Rows[] = {{"a.csv", "SOIC"}, {"a.csv", "SOIC"}, {"b.csv", "SOIC"}, {"b.csv", "QFN"}, {"a.csv", "SOIC"}};
    auto Values = std::make_unique<TPackage>(1);
    Values->SetState_Value("Pitch", "1.27");
    Groups.AddPackageInfo("x.PcbLib", "FP", Rows[0].File, Rows[0].Family, std::move(Values));
    const TPackageInfo* First = Groups.GetPackageGroup(0)->GetPackageInfo(0);
    for (int32_t Number = 2; Number <= 5; ++Number)
        Groups.AddPackageInfo("x.PcbLib", "FP", Rows[Number - 1].File, Rows[Number - 1].Family, Row(Number));
    TPackageGroup& Group = *Groups.GetPackageGroup(0);
    ASSERT_EQ(Group.PackageInfoCount(), 5);
    EXPECT_EQ(Group.GetPackageInfo(0), First);
    EXPECT_EQ(First->Package()->FindValue("Pitch").value_or(""), "1.27");
    for (int32_t Index = 0; Index < 5; ++Index) {
        const TPackageInfo& Info = *Group.GetPackageInfo(Index);
        EXPECT_EQ(Info.SourceFileName(), Rows[Index].File) << Index;
        EXPECT_EQ(Info.PackageType(), Rows[Index].Family) << Index;
        EXPECT_EQ(Info.PackageNumber(), Index + 1) << Index;
        EXPECT_EQ(Info.ReportLabel(), "") << Index;
    }
    TPackageInfo& Third = *Group.GetPackageInfo(2);
    Third.LetGoOfPackage("Package #   3 (FP)");
    EXPECT_EQ(Third.Package(), nullptr);
    EXPECT_EQ(Third.ReportLabel(), "Package #   3 (FP)");
    EXPECT_EQ(Third.PackageNumber(), 3);
    EXPECT_EQ(Third.SourceFileName(), "b.csv");
    EXPECT_EQ(Third.PackageType(), "SOIC");
}

// Catches an out-of-range index that reads past the lists instead of answering nothing, and a
// Clear that keeps groups.
TEST(PackageGroupListTest, OutOfRangeIndicesAnswerNothing) {
    TPackageGroupList Groups;
    EXPECT_EQ(Groups.GetPackageGroup(0), nullptr);
    EXPECT_EQ(Groups.GetPackageGroupName(0), "");
    Groups.AddPackageInfo("x.PcbLib", "FP", "x.csv", "SOIC", Row(1));
    for (int32_t Index : {-1, 1, 1000}) {
        EXPECT_EQ(Groups.GetPackageGroup(Index), nullptr) << Index;
        EXPECT_EQ(Groups.GetPackageGroupName(Index), "") << Index;
        EXPECT_EQ(Groups.GetPackageGroup(0)->GetPackageInfo(Index), nullptr) << Index;
    }
    Groups.Clear();
    EXPECT_EQ(Groups.GetPackageGroupCount(), 0);
    EXPECT_EQ(Groups.GetPackageGroup(0), nullptr);
}

}  // namespace
}  // namespace tessaly
