/*
 * Checks the CSV writer field by field, then the results file built with it. The writer appends to
 * a string its caller owns, puts the commas between fields itself and can copy fields it wrote
 * earlier. The results tests run the box project and compare its rows with fields written
 * separately for the same discharge. For a US project they split both files into lines and fields
 * and convert the numbers back.
 */
#include "output/CsvText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "output/ResultsCsv.h"
#include "run/Calculate.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// Fields written by the writer are the texts CsvField and FullPrecisionText
// give, joined by commas, a line feed after each row.
TEST(CsvWriterTest, FieldsAreTheTextsOfCsvFieldAndFullPrecisionText) {
    // Commas, quotes and line breaks, and first characters such as '=', '-', '@' and tab that a
    // spreadsheet may read as a formula. The expected text comes from CsvField itself, so this
    // pins that the two agree; the Repeat test below spells out a quoted field literally.
    const std::vector<std::string> texts = {"",     "plain", "a,b",   "say \"hi\"", "two\nlines",
                                            "=1+1", "-1.5",  "@home", "\tindent",   "cr\r"};
    // Both zeros, the largest double and the smallest subnormal stand here beside everyday
    // numbers, to cover the extremes of what a field may hold.
    const std::vector<double> numbers = {0.0,
                                         -0.0,
                                         1.0,
                                         0.1,
                                         -1.5,
                                         1e-7,
                                         1.25e21,
                                         123456789.125,
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::denorm_min(),
                                         2.0 / 3};
    // The string already holds a line, so the writer must append to it and still put no comma
    // before the first field of its own row.
    std::string out = "head\n";
    CsvWriter csv(out);
    std::string expected = "head\n";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        csv.Text(texts[i]);
        expected += (i > 0 ? "," : "") + CsvField(texts[i]);
    }
    csv.EndRow();
    expected += "\n";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        csv.Number(numbers[i]);
        expected += (i > 0 ? "," : "") + FullPrecisionText(numbers[i]);
    }
    csv.Integer(-42);
    // A missing number leaves nothing between its commas, and Empty at the end of the row leaves a
    // trailing comma: ",-42,,0.5,inlet_check,".
    csv.OptionalNumber(std::nullopt);
    csv.OptionalNumber(0.5);
    csv.Word("inlet_check");
    csv.Empty();
    csv.EndRow();
    expected += ",-42,,0.5,inlet_check,\n";
    EXPECT_EQ(out, expected);
}

TEST(CsvWriterTest, NumbersReadBackAsTheSameDouble) {
    for (double value : {0.1, 1.0 / 3, 62.203915193379544, 5e-324, 1.7976931348623157e308}) {
        const std::string text = FullPrecisionText(value);
        double back = 0;
        // Reads independently of the locale. If the text could not be read, back would stay 0 and
        // the exact comparison would fail.
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

// Repeated fields are copied from the text itself, also when the text moves
// to a larger buffer while it grows.
TEST(CsvWriterTest, RepeatCopiesFieldsWrittenBefore) {
    std::string out;
    CsvWriter csv(out);
    csv.Text("a \"quoted\", field");
    csv.Number(1.5);
    // Marks the end of the second field, before "first" is written, so the range from 0 to here
    // holds two whole fields and the comma between them, but none after them.
    const std::size_t end = csv.Position();
    csv.Word("first");
    csv.EndRow();
    const std::string row = "\"a \"\"quoted\"\", field\",1.5";
    std::string expected = row + ",first\n";
    // A thousand rows come to about 30,000 characters, so the string has to grow several times
    // while the copied range lies inside it.
    for (int i = 0; i < 1000; ++i) {
        csv.Repeat(0, end);
        csv.Integer(i);
        csv.EndRow();
        expected += row + "," + std::to_string(i) + "\n";
    }
    EXPECT_EQ(out, expected);
}

// The results' CSV: a row for each profile point of each discharge, the
// discharge's results in the same text on each of its rows, the point last.
TEST(ResultsCsvTest, EachPointFollowsItsDischargesResults) {
    Project p = testing::BoxProject();
    RunResults r;
    ASSERT_TRUE(RunProject(p, r).ok());
    const std::string text = ResultsCsvText(p, r);
    // The start of the row being compared, just past the header's line feed; the inner loop moves
    // it on row by row.
    std::size_t line = text.find('\n') + 1;
    EXPECT_EQ(text.substr(0, line), DischargeCsvHeader() + ",x,y,v\n");
    for (int q = 1; q <= p.NumQ; ++q) {
        // The discharge's fields are written once into a string of their own, then expected
        // unchanged at the head of each of its rows.
        std::string results;
        CsvWriter fields(results);
        WriteDischargeCsvFields(fields, p, r, q);
        // With a single point no fields would be repeated, and the check below would show little.
        ASSERT_GT(r[q].profile.count, 1);
        for (int j = 1; j <= r[q].profile.count; ++j) {
            const std::size_t next = text.find('\n', line) + 1;
            EXPECT_EQ(text.substr(line, next - line),
                      results + "," + FullPrecisionText(r[q].profile.x[j]) + "," +
                          FullPrecisionText(r[q].profile.y[j]) + "," +
                          FullPrecisionText(r[q].profile.v[j]) + "\n")
                << "discharge " << q << ", point " << j;
            line = next;
        }
    }
    // The last row must end exactly where the text does, so surplus rows are caught too.
    EXPECT_EQ(line, text.size());
}

// A line of the results' CSV split at its commas (the fields of these runs
// hold none).
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t begin = 0;
    for (std::size_t end = line.find(','); end != std::string::npos; end = line.find(',', begin)) {
        fields.push_back(line.substr(begin, end - begin));
        begin = end + 1;
    }
    // What follows the last comma is a field even when empty: "a,,b" gives three fields and "a,"
    // gives two.
    fields.push_back(line.substr(begin));
    return fields;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', begin)) {
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    // Text after the last line feed is dropped, which loses nothing here because the rows end with
    // one.
    return lines;
}

// A US project's CSV: the header names each column's unit, and every number
// is the SI one in that unit; a flow description stays as it is.
TEST(ResultsCsvTest, AUsProjectIsWrittenInItsUnitsUnderAHeaderNamingThem) {
    Project p = testing::BoxProject();
    RunResults r;
    ASSERT_TRUE(RunProject(p, r).ok());
    const std::vector<std::string> si = Lines(ResultsCsvText(p, r));
    // The same results written a second time; only the units asked for differ.
    const std::vector<std::string> us = Lines(ResultsCsvText(p, r, UnitSystem::US));
    EXPECT_EQ(us[0],
              "q_cfs,tw_head_el_ft,hw_el_ft,freeboard_ft,head_loss_ft,vel_us_ft_per_s,"
              "vel_ds_ft_per_s,normal_depth_ft,critical_depth_ft,flow_desc,x_ft,y_ft,v_ft_per_s");
    ASSERT_EQ(us.size(), si.size());
    const double foot = 0.3048, cfs = 0.028316846592;
    // One factor a column, in the header's order, to bring the US number back to SI. Velocities
    // take the foot because seconds stay as they are; 0 marks flow_desc, which is compared as
    // text.
    const double factors[] = {cfs,  foot, foot, foot, foot, foot, foot,
                              foot, foot, 0,    foot, foot, foot};
    for (std::size_t line = 1; line < si.size(); ++line) {
        const std::vector<std::string> a = Fields(si[line]), b = Fields(us[line]);
        ASSERT_EQ(b.size(), std::size(factors));
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t col = 0; col < a.size(); ++col) {
            if (factors[col] == 0) {
                EXPECT_EQ(b[col], a[col]);
                continue;
            }
            const double siValue = std::stod(a[col]);
            // The tolerance is relative to the SI value, so a zero there must read back as exactly
            // zero.
            EXPECT_NEAR(std::stod(b[col]) * factors[col], siValue, 1e-12 * std::abs(siValue))
                << "line " << line << " column " << col;
        }
    }
}

}  // namespace
}  // namespace brookpass
