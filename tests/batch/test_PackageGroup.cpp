#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "batch/PackageGroupList.h"

namespace tessaly {
namespace {

std::unique_ptr<TPackage> Row(int32_t Number) { return std::make_unique<TPackage>(Number); }

// Catches groups split by letter case, a group list in addition order instead of sorted, the
// later spelling of a path replacing the first, and entries reordered or merged by name.
TEST(PackageGroupListTest, PathsGroupIgnoringCaseSortedWithTheFirstSpelling) {
    TPackageGroupList Groups;
    Groups.AddPackageInfo("C:/Out/B.PcbLib", "FP1", "b.csv", "SOIC", Row(1));
    Groups.AddPackageInfo("C:/Out/a.PcbLib", "FP2", "a.csv", "QFN", Row(2));
    Groups.AddPackageInfo("C:/OUT/A.PCBLIB", "FP2", "a.csv", "Chip Array", Row(3));

    ASSERT_EQ(Groups.PackageGroupCount(), 2);
    EXPECT_EQ(Groups.GetPackageGroupName(0), "C:/Out/a.PcbLib");
    EXPECT_EQ(Groups.GetPackageGroupName(1), "C:/Out/B.PcbLib");

    const TPackageGroup* A = Groups.GetPackageGroup(0);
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
    EXPECT_EQ(Groups.GetPackageGroup(1)->GetPackageInfo(0)->Package()->PackageNumber(), 1);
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
