// The catalogues of standard sizes: the shipped ones read whole, units to SI
// by the exact factors, and a damaged row named by its line and skipped.
#include "analysis/Catalogue.h"
#include "files/CatalogueFile.h"

#include <gtest/gtest.h>

#include <string>

namespace brookpass {
namespace {

struct ShippedCatalogue {
    const char* file;
    Int16 shape;
    std::size_t rows;
    const char* first;
    const char* last;
    double firstRise, firstSpan, lastRise, lastSpan;  // m
};

TEST(CatalogueTest, ShippedCataloguesReadWhole) {
    const ShippedCatalogue shipped[] = {
        {"round-mm.csv", ShapeRound, 27, "300 mm", "3600 mm", 0.3, 0.3, 3.6, 3.6},
        {"round-in.csv", ShapeRound, 27, "12 in", "144 in", 0.3048, 0.3048, 3.6576, 3.6576},
        {"box-mm.csv", ShapeBox, 65, "900 x 600 mm", "3600 x 3600 mm", 0.6, 0.9, 3.6, 3.6},
        {"box-ft.csv", ShapeBox, 65, "3 x 2 ft", "12 x 12 ft", 0.6096, 0.9144, 3.6576, 3.6576},
    };
    for (const ShippedCatalogue& c : shipped) {
        SCOPED_TRACE(c.file);
        const Catalogue catalogue =
            ReadCatalogueFile(std::string(BROOKPASS_SOURCE_DIR) + "/data/catalogues/" + c.file);
        EXPECT_EQ(catalogue.error, "");
        EXPECT_TRUE(catalogue.skipped.empty());
        ASSERT_EQ(catalogue.sizes.size(), c.rows);
        for (const CatalogueSize& size : catalogue.sizes) {
            EXPECT_EQ(size.shapeCode, c.shape);
        }
        EXPECT_EQ(catalogue.sizes.front().label, c.first);
        EXPECT_EQ(catalogue.sizes.back().label, c.last);
        EXPECT_DOUBLE_EQ(catalogue.sizes.front().rise, c.firstRise);
        EXPECT_DOUBLE_EQ(catalogue.sizes.front().span, c.firstSpan);
        EXPECT_DOUBLE_EQ(catalogue.sizes.back().rise, c.lastRise);
        EXPECT_DOUBLE_EQ(catalogue.sizes.back().span, c.lastSpan);
    }
}

TEST(CatalogueTest, DamagedRowsAreNamedByLineAndSkipped) {
    const Catalogue catalogue = ReadCatalogueText(
        "# a comment\n"
        "unit,shape,rise,span,top_radius,label\n"
        "ft,Box,6,8,,\n"                   // line 3, label made up
        "ft,Box,6,,,\n"                    // 4: no span
        "ft,Box,six,8,,\n"                 // 5
        "ft,Box,-1,8,,\n"                  // 6
        "yd,Box,6,8,,\n"                   // 7
        "ft,Circle,6,8,,\n"                // 8
        "ft,Box,6,8,\n"                    // 9: a field short
        "in,Round,48,,,\"48\"\" pipe\"\n"  // 10, quoted label
        "ft,Box,6,8,1,\n"                  // 11: top radius on a box
        "m,Ellipse,1.2,1.8,0.9,\r\n"       // 12
        "ft,Box,\"6,8,,\n"                 // 13: quote left open
        "\n");
    EXPECT_EQ(catalogue.error, "");
    ASSERT_EQ(catalogue.sizes.size(), 3u);
    EXPECT_EQ(catalogue.sizes[0].label, "8 x 6 ft");
    EXPECT_EQ(catalogue.sizes[0].line, 3);
    EXPECT_DOUBLE_EQ(catalogue.sizes[0].rise, 6 * 0.3048);
    EXPECT_DOUBLE_EQ(catalogue.sizes[0].span, 8 * 0.3048);
    EXPECT_EQ(catalogue.sizes[1].label, "48\" pipe");
    EXPECT_DOUBLE_EQ(catalogue.sizes[1].rise, 48 * 0.0254);
    EXPECT_DOUBLE_EQ(catalogue.sizes[1].span, 48 * 0.0254);
    EXPECT_EQ(catalogue.sizes[2].shapeCode, ShapeEllipse);
    EXPECT_DOUBLE_EQ(catalogue.sizes[2].topRadius, 0.9);
    const std::vector<std::string> skipped = {
        "line 4: span \"\" is not a number above 0",
        "line 5: rise \"six\" is not a number above 0",
        "line 6: rise \"-1\" is not a number above 0",
        "line 7: unit \"yd\" is not mm, m, in or ft",
        "line 8: shape \"Circle\" is not Round, Ellipse, Arch or Box",
        "line 9: 5 fields, the header has 6",
        "line 11: only an Ellipse has a top radius",
        "line 13: a quote is not closed where it should be",
    };
    EXPECT_EQ(catalogue.skipped, skipped);
}

TEST(CatalogueTest, UnreadableCataloguesSayWhy) {
    EXPECT_EQ(ReadCatalogueText("# only a comment\n").error, "no header line");
    EXPECT_EQ(ReadCatalogueText("shape,rise,colour\n").error,
              "line 1: column \"colour\" is not known");
    EXPECT_EQ(ReadCatalogueText("shape,rise,rise,unit\n").error,
              "line 1: column \"rise\" is named twice");
    EXPECT_EQ(ReadCatalogueText("shape,span,unit\n").error,
              "line 1: the header has no column \"rise\"");
    EXPECT_NE(ReadCatalogueFile("/nonexistent/catalogue.csv").error, "");
}

}  // namespace
}  // namespace brookpass
