// The costume catalogue against its tables, row by row.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "com/customise/data/CostumeCatalogue.h"

namespace {

// Checks the costume catalogue against a second, hand-written copy of its rows, so a changed
// price, placement or order shows up as a difference. The first test walks that copy and compares
// each row with the one at the same place in its category, then compares the category sizes. The
// others check the totals over the categories and how lookups treat names that don't belong. A
// deliberate change to the catalogue therefore has to be made here as well, and in the totals if
// counts or prices move.
struct Row {
    const char* part;
    const char* name;
    int price;
    double hAdj, xAdj, yAdj;
};

// Every costume, written out independently of the code's tables, in table order.
const std::vector<Row> kCatalogue = {
    {"hat", "costume0013", 600, 0.13, 0.5, 0.42},
    {"hat", "costume0014", 600, 0.13, 0.5, 0.42},
    {"hat", "costume0015", 600, 0.1, 0.5, 0.48},
    {"hat", "costume0016", 600, 0.1, 0.5, 0.48},
    {"hat", "costume0017", 900, 0.15, 0.5, 0.48},
    {"hat", "costume0018", 900, 0.15, 0.5, 0.48},
    {"hat", "costume0019", 600, 0.1, 0.5, 0.42},
    {"hat", "costume0020", 600, 0.15, 0.5, 0.42},
    {"hat", "costume0021", 600, 0.102, 0.5, 0.485},
    {"mustache", "costume0022", 600, 0.044, 0.5, 0.26},
    {"mustache", "costume0023", 600, 0.07, 0.5, 0.25},
    {"mustache", "costume0024", 600, 0.05, 0.5, 0.27},
    {"mustache", "costume0025", 600, 0.047, 0.5, 0.275},
    {"mustache", "costume0026", 600, 0.04, 0.5, 0.275},
    {"mustache", "costume0027", 600, 0.044, 0.5, 0.275},
    {"mustache", "costume0028", 600, 0.041, 0.5, 0.273},
    {"mustache", "costume0029", 600, 0.033, 0.5, 0.281},
    {"specs", "costume0030", 600, 0.09, 0.5, 0.163},
    {"specs", "costume0031", 600, 0.09, 0.5, 0.163},
    {"specs", "costume0032", 600, 0.09, 0.5, 0.163},
    {"specs", "costume0033", 600, 0.09, 0.5, 0.163},
    {"specs", "costume0034", 600, 0.09, 0.5, 0.163},
    {"specs", "costume0035", 600, 0.09, 0.5, 0.163},
    {"specs", "costume0036", 600, 0.09, 0.5, 0.163},
    {"specs", "costume0037", 600, 0.09, 0.5, 0.163},
    {"specs", "costume0038", 900, 0.092, 0.5, 0.163},
    {"specs", "costume0039", 900, 0.092, 0.5, 0.163},
    {"specs", "costume0040", 900, 0.092, 0.5, 0.163},
    {"specs", "costume0041", 600, 0.092, 0.5, 0.163},
    {"specs", "costume0042", 600, 0.095, 0.5, 0.163},
    {"specs", "costume0043", 600, 0.096, 0.5, 0.152},
    {"specs", "costume0044", 600, 0.101, 0.5, 0.152},
    {"specs", "costume0045", 600, 0.103, 0.5, 0.154},
    {"tie", "costume0001", 600, 0.049, 0.5, 0.436},
    {"tie", "costume0002", 600, 0.049, 0.5, 0.436},
    {"tie", "costume0003", 600, 0.051, 0.5, 0.442},
    {"tie", "costume0004", 600, 0.051, 0.5, 0.442},
    {"tie", "costume0005", 600, 0.051, 0.5, 0.442},
    {"tie", "costume0006", 600, 0.051, 0.5, 0.442},
    {"tie", "costume0007", 600, 0.053, 0.483, 0.411},
    {"tie", "costume0008", 900, 0.053, 0.483, 0.411},
    {"tie", "costume0009", 900, 0.053, 0.483, 0.411},
    {"tie", "costume0010", 600, 0.051, 0.5, 0.465},
    {"tie", "costume0011", 600, 0.064, 0.5, 0.446},
    {"tie", "costume0012", 600, 0.067, 0.5, 0.435},
    {"shoes", "shoes0001.png", 600, 0, 0, 0},
    {"shoes", "shoes0002.png", 600, 0, 0, 0},
    {"shoes", "shoes0003.png", 600, 0, 0, 0},
    {"shoes", "shoes0004.png", 600, 0, 0, 0},
    {"shoes", "shoes0005.png", 900, 0, 0, 0},
    {"shoes", "shoes0006.png", 900, 0, 0, 0},
    {"shoes", "shoes0007.png", 600, 0, 0, 0},
    {"shoes", "shoes0008.png", 600, 0, 0, 0},
    {"shoes", "shoes0009.png", 600, 0, 0, 0},
    {"socks", "socks0001.png", 600, 0, 0, 0},
    {"socks", "socks0002.png", 600, 0, 0, 0},
    {"socks", "socks0003.png", 600, 0, 0, 0},
    {"socks", "socks0004.png", 600, 0, 0, 0},
    {"socks", "socks0005.png", 600, 0, 0, 0},
    {"socks", "socks0006.png", 600, 0, 0, 0},
    {"socks", "socks0007.png", 600, 0, 0, 0},
    {"socks", "socks0008.png", 600, 0, 0, 0},
    {"socks", "socks0009.png", 900, 0, 0, 0},
    {"socks", "socks0010.png", 900, 0, 0, 0},
    {"socks", "socks0011.png", 900, 0, 0, 0},
    {"socks", "socks0012.png", 900, 0, 0, 0},
};

TEST(CostumeCatalogue, EveryRowIsInItsCategoryInOrderWithItsPriceAndPlacement) {
    // Holds the next index to compare for each category; a category seen for the first time starts
    // at zero.
    std::map<std::string, size_t> position;
    for (const Row& expected : kCatalogue) {
        SCOPED_TRACE(expected.name);
        auto table = CostumeCatalogue::tableFor(expected.part);
        // The index is taken before the increment: costume0013 is compared with hat row 0 and
        // costume0021 with hat row 8, after which the hat entry stands at 9.
        size_t index = position[expected.part]++;
        // Stops before the subscript below would read past the end of a table that is too short or
        // empty.
        ASSERT_LT(index, table.size());
        const CostumeVO& row = table[index];
        EXPECT_STREQ(row.name, expected.name);
        EXPECT_EQ(row.price, expected.price);
        EXPECT_DOUBLE_EQ(row.hAdj, expected.hAdj);
        EXPECT_DOUBLE_EQ(row.xAdj, expected.xAdj);
        EXPECT_DOUBLE_EQ(row.yAdj, expected.yAdj);
        // Compares addresses, not contents: find must return the very element that tableFor
        // exposes, so neither may hand out copies.
        EXPECT_EQ(CostumeCatalogue::find(expected.part, expected.name), &row);
    }
    // The loop above notices missing rows but not surplus ones. By now position holds the expected
    // size of each category, so an extra row in a table fails here.
    for (const char* part : CostumeCatalogue::COSTUMES_TYPE) {
        EXPECT_EQ(CostumeCatalogue::tableFor(part).size(), position[part]) << part;
    }
}

// The totals follow from the categories: 9 hats, 8 mustaches, 16 specs, 12 ties, 9 shoes and 12
// socks make 66.
TEST(CostumeCatalogue, SixCategoriesInTheirFixedOrderAndSixtySixCostumes) {
    EXPECT_EQ(std::vector<std::string>(CostumeCatalogue::COSTUMES_TYPE.begin(),
                                       CostumeCatalogue::COSTUMES_TYPE.end()),
              (std::vector<std::string>{"hat", "mustache", "specs", "tie", "shoes", "socks"}));
    // A set drops repeats while byPrice counts each row, so a name used twice would lower the
    // first total and leave the second unchanged.
    std::set<std::string> names;
    std::map<int, int> byPrice;
    for (const char* part : CostumeCatalogue::COSTUMES_TYPE) {
        for (const CostumeVO& row : CostumeCatalogue::tableFor(part)) {
            names.insert(row.name);
            ++byPrice[row.price];
        }
    }
    EXPECT_EQ(names.size(), 66u);
    // The 13 dearer rows are 2 hats, 3 specs, 2 ties, 2 shoes and 4 socks. Comparing whole maps
    // also fails on a third price.
    EXPECT_EQ(byPrice, (std::map<int, int>{{600, 53}, {900, 13}}));
}

TEST(CostumeCatalogue, LooksUpOnlyWithinTheNamedCategory) {
    // This costume exists, but as a tie; the category must match as well as the name.
    EXPECT_EQ(CostumeCatalogue::find("hat", "costume0001"), nullptr);
    EXPECT_EQ(CostumeCatalogue::find("tie", "costume0001")->price, 600);
    EXPECT_EQ(CostumeCatalogue::find("hat", "costume9999"), nullptr);
    EXPECT_EQ(CostumeCatalogue::find("cape", "costume0013"), nullptr);
    // Category names are case-sensitive, and an unknown one gives an empty table.
    EXPECT_TRUE(CostumeCatalogue::tableFor("Hat").empty());
    // The default pair's picture is not a costume, so code that meets this name can't expect a
    // catalogue row for it.
    EXPECT_EQ(CostumeCatalogue::find("shoes", "default_shoes.png"), nullptr);
}

}  // namespace
