#pragma once

#include <string>
#include <vector>

#include "kit/xml/xml_parser.h"
#include "screens/lists/result_list.h"
#include "tests/screens/support/app_fixture.h"

namespace zv::screens::test_support {

// The simplified form of an XML text, as the request convention hands it to a screen.
inline kit::SimplifiedElement simplified(const std::string& xml) {
    auto parsed = kit::XmlParser::ParseXmlText(xml);
    EXPECT_TRUE(parsed.ok() && parsed.value.has_value()) << xml;
    if (!parsed.ok() || !parsed.value) return {};
    return kit::XmlParser::simplify(*parsed.value);
}

// The repeated elements of `xml` as records, by the list rule ("<r><a>..</a><a>..</a></r>").
inline shell::RecordList records(const std::string& rowsXml, const std::string& rowName) {
    const auto list = simplified("<r>" + rowsXml + "</r>").field(rowName).asList();
    return {list.begin(), list.end()};
}

// Answers of the record fetch.
inline std::string lookupAnswer(const std::string& code, const std::string& word = "OK") {
    return "<respuestaEstablecimiento><resultado>" + word + "</resultado><codigo>" + code +
           "</codigo><nombre>HOSPITAL " + code + "</nombre></respuestaEstablecimiento>";
}
inline std::string servicesAnswer(const std::string& services, const std::string& word = "OK") {
    return "<respuestaPrestaciones><resultado>" + word + "</resultado>" + services +
           "</respuestaPrestaciones>";
}
inline std::string bedsAnswer(const std::string& word = "OK") {
    return "<respuestaCamas><resultado>" + word +
           "</resultado><totalCamasFuncionando>12</totalCamasFuncionando></respuestaCamas>";
}
inline constexpr const char* kNotFound =
    "<respuesta><resultado>REGISTER_NOT_FOUND</resultado></respuesta>";

// A summary row of an establishment search.
inline std::string establishment(const std::string& code, const std::string& name,
                                 const std::string& province = "Salta") {
    return "<establecimientoReducido><codigo>" + code + "</codigo><nombre>" + name +
           "</nombre><provincia>" + province + "</provincia></establecimientoReducido>";
}
inline shell::RecordList establishments(std::size_t count) {
    std::string xml;
    for (std::size_t i = 1; i <= count; ++i) {
        xml += establishment(std::to_string(1000 + i), "HOSPITAL " + std::to_string(i));
    }
    return records(xml, "establecimientoReducido");
}

// The app with a registry's result list on show over the records and report given, on the
// stack a user walks to it: the registry's first screen, then the list.
class ListFixture : public AppFixture {
  protected:
    using AppFixture::AppFixture;
    void openList(shell::RegistryTag tag, shell::RecordList data, shell::RecordList report = {}) {
        state->dataTable(tag) = std::move(data);
        state->reportTable(tag) = std::move(report);
        open(tag, {shell::firstScreen(tag), shell::moduleName(shell::ScreenKind::ListView, tag)});
    }
    ResultList* list() { return dynamic_cast<ResultList*>(current()); }
    kit::RowList& rows() { return *list()->rowList(); }

    // Taps the middle of row `id` (from 1) as it stands on screen.
    void tapRow(std::size_t id) {
        const auto b = rows().row(id - 1)->contentBounds();
        p.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // Pulls the list past its lower end from where it rests there, and lets the page glide end.
    void pullPastLowerEnd() {
        auto& l = rows();
        const auto m = p.metrics();
        l.scrollTo(m.screenHeight() - l.contentHeight() - l.bottom() + 2 * m.screenY, 0);
        p.frames(1);
        stroke(380, -200);
        p.advance(1600);
    }
    // A finger down at (160, y) that moves dy in four moves a frame apart and lifts.
    void stroke(double y, double dy) {
        p.touch(engine::TouchPhase::Began, 160, y);
        for (int i = 1; i <= 4; ++i) {
            p.frames(1);
            p.touch(engine::TouchPhase::Moved, 160, y + dy * i / 4);
        }
        p.touch(engine::TouchPhase::Ended, 160, y + dy);
    }
    // The resource path of request `index`.
    std::string path(std::size_t index) const {
        const std::string prefix = std::string(kBase) + "/zelbor/services/rest/";
        return p.requests().at(index).url.substr(prefix.size());
    }
    std::string lastAlert() const {
        return p.alertsShown.empty() ? std::string() : p.alertsShown.back().message;
    }
    // The module on top of the registry's stack.
    std::string top(shell::RegistryTag tag) const { return state->sceneTable(tag).back(); }
};

}  // namespace zv::screens::test_support
