/*
 * Checks two plain record holders: the values they start with, and that what is set is what comes
 * back. CLocRecs can be filled in one call or one property at a time, and both ways are covered.
 */
#include "CLocRecs.h"
#include "ColCodesComm.h"

#include <gtest/gtest.h>

TEST(CLocRecs, StartsEmptyAndAddDataSetsEachProperty)
{
    CLocRecs rec;
    EXPECT_EQ(rec.LocCode(), 0);
    EXPECT_EQ(rec.LocLabel(), "");
    EXPECT_EQ(rec.LocType(), "");
    EXPECT_FALSE(rec.IsNew());
    EXPECT_FALSE(rec.HasAssets());
    EXPECT_FALSE(rec.ZapIt());

    // The three flags are IsNew, HasAssets and ZapIt, in this order.
    rec.AddData(42, "Main office", "Branch", true, false, true);
    EXPECT_EQ(rec.LocCode(), 42);
    EXPECT_EQ(rec.LocLabel(), "Main office");
    EXPECT_EQ(rec.LocType(), "Branch");
    EXPECT_TRUE(rec.IsNew());
    EXPECT_FALSE(rec.HasAssets());
    EXPECT_TRUE(rec.ZapIt());

    // A second call on the same object replaces everything, so empty texts and false flags must
    // overwrite the former values.
    rec.AddData(-7, "", "", false, true, false);
    EXPECT_EQ(rec.LocCode(), -7);
    EXPECT_EQ(rec.LocLabel(), "");
    EXPECT_FALSE(rec.IsNew());
    EXPECT_TRUE(rec.HasAssets());
    EXPECT_FALSE(rec.ZapIt());
}

TEST(CLocRecs, EachSetterChangesOnlyItsOwnProperty)
{
    CLocRecs rec;
    // The largest 32-bit signed value must survive, and the blanks around the label below are
    // kept.
    rec.setLocCode(2147483647);
    rec.setLocLabel(" Warehouse ");
    rec.setLocType("Store");
    rec.setHasAssets(true);
    EXPECT_EQ(rec.LocCode(), 2147483647);
    EXPECT_EQ(rec.LocLabel(), " Warehouse ");
    EXPECT_EQ(rec.LocType(), "Store");
    EXPECT_FALSE(rec.IsNew());
    EXPECT_TRUE(rec.HasAssets());
    EXPECT_FALSE(rec.ZapIt());
    rec.setIsNew(true);
    rec.setZapIt(true);
    rec.setHasAssets(false);
    EXPECT_TRUE(rec.IsNew());
    EXPECT_TRUE(rec.ZapIt());
    EXPECT_FALSE(rec.HasAssets());
}

TEST(ColCodesComm, StartsWithoutPositionAndKeepsWhatIsSet)
{
    ColCodesComm code;
    EXPECT_EQ(code.AssetCode(), "");
    EXPECT_FALSE(code.CommActive());
    // -1 stands for no position, because 0 is a real one, as the column set below shows.
    EXPECT_EQ(code.Row(), -1);
    EXPECT_EQ(code.Col(), -1);

    code.setAssetCode("A-100");
    code.setCommActive(true);
    code.setRow(3);
    code.setCol(0);
    EXPECT_EQ(code.AssetCode(), "A-100");
    EXPECT_TRUE(code.CommActive());
    EXPECT_EQ(code.Row(), 3);
    EXPECT_EQ(code.Col(), 0);
}
