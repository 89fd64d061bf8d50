#pragma once

#include <string>
#include <vector>

#include "engine/paragraph.h"
#include "kit/xml/xml_parser.h"
#include "screens/details/detail_screen.h"
#include "tests/screens/support/app_fixture.h"

namespace zv::screens::test_support {

// A record as the XML reader makes it of an answer.
inline shell::Record recordOf(const std::string& xml) {
    auto parsed = kit::XmlParser::ParseXmlText(xml);
    EXPECT_TRUE(parsed.ok() && parsed.value) << xml;
    if (!parsed.ok() || !parsed.value) return {};
    return kit::XmlParser::simplify(*parsed.value);
}

// One row of a detail view as it is on show: its lines and its element's place and height.
struct ShownRow {
    std::vector<std::string> lines;
    double y = 0;        // the element's origin in the view
    double textTop = 0;  // the paragraph's top in the view
    double height = 0;
    // The lines joined by blanks: the row's text as wrapped lines read.
    std::string text() const {
        std::string all;
        for (const auto& line : lines) all += (all.empty() ? "" : " ") + line;
        return all;
    }
};

class DetailFixture : public AppFixture {
  protected:
    using AppFixture::AppFixture;
    // Opens the registry's detail screen on the record, above the screen that opens it.
    DetailScreen& openDetail(shell::RegistryTag tag, const shell::Record& record) {
        state->detailTable(tag) = record;
        const auto module = shell::moduleName(shell::ScreenKind::Detail, tag);
        open(tag, {shell::firstScreen(tag), module});
        auto* screen = dynamic_cast<DetailScreen*>(host().current().get());
        EXPECT_NE(screen, nullptr) << module;
        return *screen;
    }
    DetailScreen* detail() { return dynamic_cast<DetailScreen*>(host().current().get()); }

    // The rows of a view, from the top, without its backing.
    static std::vector<ShownRow> rowsOf(const kit::ScrollView& view) {
        std::vector<ShownRow> rows;
        for (std::size_t i = 1; i < view.numChildren(); ++i) {
            const auto* element = dynamic_cast<const engine::Group*>(view.child(i).get());
            if (!element || element->numChildren() != 1) continue;
            const auto* paragraph = dynamic_cast<const engine::Paragraph*>(element->child(0).get());
            if (!paragraph) continue;
            ShownRow row{.y = element->y(), .height = element->height()};
            row.textTop = element->y() + paragraph->boundsInParent().yMin;
            for (std::size_t k = 0; k < paragraph->lineCount(); ++k) {
                row.lines.push_back(paragraph->line(k).text());
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }
    static std::vector<std::string> rowTexts(const kit::ScrollView& view) {
        std::vector<std::string> texts;
        for (const auto& row : rowsOf(view)) texts.push_back(row.text());
        return texts;
    }

    // Taps the tab with the label (the marked copy when it is the current one).
    void tapTab(const std::string& label) {
        ASSERT_TRUE(tapText(label)) << label;
        p.frames(1);
    }
};

}  // namespace zv::screens::test_support
