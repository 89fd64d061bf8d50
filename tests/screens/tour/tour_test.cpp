// Every screen module of every registry, visited a hundred times through the navigation: what
// the screens hold (display objects, listeners, timers, tweens, position lookups, requests) comes
// back to where it stood, and resident memory hardly grows.
#include <gtest/gtest.h>

#include "tests/screens/details/records.h"
#include "tests/screens/lists/list_fixture.h"
#include "tests/screens/menus/menus_fixture.h"
#include "tests/screens/tour/tour_fixture.h"

namespace zv::screens::test_support {
namespace {

using shell::RegistryTag;
using shell::ScreenKind;

std::string module(ScreenKind kind, RegistryTag tag) {
    return shell::moduleName(kind, tag);
}

// Rows of a list answer: a code, a name and a province each.
std::string rows(std::string_view element, int count) {
    std::string xml;
    for (int i = 1; i <= count; ++i) {
        xml += "<" + std::string(element) + "><codigo>" + std::to_string(1000 + i) +
               "</codigo><nombre>CENTRO " + std::to_string(i) +
               "</nombre><provincia>Salta</provincia></" + std::string(element) + ">";
    }
    return xml;
}

std::string nameAnswer(RegistryTag tag) {
    const auto& t = searchTable(tag);
    return answer("<cantidadDeResultados>3</cantidadDeResultados><" + std::string(t.listElement) +
                  ">" + rows(t.rowElement, 3) + "</" + std::string(t.listElement) + ">");
}

std::string listingAnswer(RegistryTag tag) {
    const auto& f = listingFamily(tag);
    return answer("<resultado>OK</resultado><cantidadDeResultados>3</cantidadDeResultados><" +
                  std::string(f.rowsParent) + ">" + rows(f.rowElement, 3) + "</" +
                  std::string(f.rowsParent) + ">");
}

const std::string kCountAnswer =
    "<r><ItemList><item><descripcion>Con Internación</descripcion><cantidad>2</cantidad>"
    "<porcentaje>66</porcentaje></item><item><descripcion>Sin Internación</descripcion>"
    "<cantidad>1</cantidad><porcentaje>33</porcentaje></item></ItemList>"
    "<cantidadTotal>3</cantidadTotal></r>";

class Tour : public TourFixture {
  protected:
    // From a result list's row to the registry's detail screen, its requests answered.
    void openRow(RegistryTag tag) {
        tapListRow(1);
        switch (listMember(tag).tap) {
            case RowTap::FetchEstablishment:
                p.respondLast(kFullEstablishment);
                p.respondLast(servicesAnswer(
                    "<prestaciones><prestacion><nombre>Guardia</nombre><disponible>SI"
                    "</disponible></prestacion></prestaciones>"));
                p.respondLast(kBeds);
                break;
            case RowTap::LookUpRecord:
                p.respondLast(kFullPharmacy);
                break;
            case RowTap::OwnRecord:
                break;
        }
        arrive();
        expectOn(module(ScreenKind::Detail, tag));
        tapEveryDetailTab();
    }

    // Menu, search by name, list, row, detail; back by key and button to the menu.
    void byName(RegistryTag tag) {
        tap(std::string(menuRow(tag)->searchLabel));
        search(tag, 0, "Centro");
        p.respondLast(nameAnswer(tag));
        arrive();
        expectOn(module(ScreenKind::ListView, tag));
        openRow(tag);
        backKey(module(ScreenKind::ListView, tag));
        backButton(module(ScreenKind::Search, tag));
        backKey(shell::firstScreen(tag));
    }
    // Menu, search by code, detail, and back.
    void byCode(RegistryTag tag, const std::string& record) {
        tap(std::string(menuRow(tag)->searchLabel));
        search(tag, 1, "42");
        p.respondLast(record);
        arrive();
        expectOn(module(ScreenKind::Detail, tag));
        tapEveryDetailTab();
        backButton(module(ScreenKind::Search, tag));
        backButton(shell::firstScreen(tag));
    }
    // Menu, listing, a province from the picker, "Buscar", the list (with its report), a row,
    // the detail, and back.
    void byListing(RegistryTag tag) {
        tap(std::string(menuRow(tag)->listingLabel));
        expectOn(module(ScreenKind::Listing, tag));
        choose(listing()->rows().size() - 1, "CABA");
        tapSearch();
        p.respondLast(listingAnswer(tag));
        if (listingFamily(tag).hasCountReport()) p.respondLast(kCountAnswer);
        arrive();
        expectOn(module(ScreenKind::ListView, tag));
        if (shell::registry(tag).hasReport) {
            tap("Reporte");
            tap("Listado");
        }
        openRow(tag);
        backButton(module(ScreenKind::ListView, tag));
        backKey(module(ScreenKind::Listing, tag));
        backButton(shell::firstScreen(tag));
    }
    // A nearest search from a menu button or a locator row, its list, and back.
    void nearest(RegistryTag tag, const std::string& press, bool toDetail) {
        tap(press);
        p.deliverPosition(-24.78, -65.41);
        p.respondLast(nearestAnswer(3));
        arrive();
        expectOn(module(ScreenKind::ListView, tag));
        if (toDetail) {
            openRow(tag);
            backKey(module(ScreenKind::ListView, tag));
        }
        backButton(shell::firstScreen(tag));
    }

    void walk(RegistryTag tag) {
        switch (tag) {
            case RegistryTag::Tirva:
            case RegistryTag::Peluna:
            case RegistryTag::Halvik:
            case RegistryTag::Caspul:
                byName(tag);
                byListing(tag);
                nearest(tag, MenuScreen::kNearestLabel, false);
                break;
            case RegistryTag::Quibo:
            case RegistryTag::Dunek:
                byName(tag);
                byCode(tag, kFullPharmacy);
                byListing(tag);
                break;
            case RegistryTag::Moldek:
                tap(std::string(menuRow(tag)->searchLabel));
                ASSERT_TRUE(tapText("Buscar"));
                ASSERT_FALSE(p.alertsShown.empty());
                EXPECT_EQ(p.alertsShown.back().message, "No disponible");
                backKey(shell::firstScreen(tag));
                byListing(tag);
                break;
            case RegistryTag::Ministerio:
                search(tag, 0, "3");
                p.respondLast(kFullMinistry);
                arrive();
                expectOn(module(ScreenKind::Detail, tag));
                tapEveryDetailTab();
                backKey(shell::firstScreen(tag));
                tap("Provincia");
                tap("Catamarca");
                p.respondLast(kFullMinistry);
                arrive();
                expectOn(module(ScreenKind::Detail, tag));
                backButton(shell::firstScreen(tag));
                break;
            case RegistryTag::GeoTirva:
                nearest(tag, "CAPS", true);
                break;
        }
    }

    // One round from home through every registry and home again: some registries from their
    // home row, others from their tab on the bar of the one before.
    void round() {
        visited.clear();
        for (const auto& r : shell::kRegistries) {
            const bool byTab = r.tag == RegistryTag::Moldek || r.tag == RegistryTag::Peluna ||
                               r.tag == RegistryTag::Quibo;
            if (byTab) {
                tapRegistryTab(r.tag);
            } else {
                if (host().currentName() != "homeScene") goHome(RegistryTag::Tirva);
                tapHomeRow(r.tag);
            }
            expectOn(shell::firstScreen(r.tag));
            walk(r.tag);
            if (HasFatalFailure()) return;
        }
        goHome(RegistryTag::GeoTirva);
        visited.erase("homeScene");
    }

    static std::set<std::string> registryModules() {
        std::set<std::string> all;
        for (const auto& r : shell::kRegistries) {
            for (auto kind : {ScreenKind::Menu, ScreenKind::Search, ScreenKind::ListView,
                              ScreenKind::Detail, ScreenKind::Listing}) {
                if (r.has(kind)) all.insert(shell::moduleName(kind, r.tag));
            }
        }
        return all;
    }
};

TEST_F(Tour, AHundredRoundsOfEveryModuleGiveBackWhatTheyTook) {
    reachHome();
    const auto all = registryModules();
    // The first round fills what stays for the whole run: the image cache, the bars' state.
    round();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(visited, all);
    const Holdings atStart = holdings();
    const long kbAtStart = residentKb();
    for (int i = 0; i < 100; ++i) {
        round();
        ASSERT_FALSE(HasFatalFailure()) << "round " << i;
        ASSERT_EQ(visited, all) << "round " << i;
        ASSERT_EQ(holdings(), atStart) << "round " << i;
    }
    // The headless platform keeps every request it was sent (about 1 MB over the run): that is
    // in the growth too.
    const long grownKb = residentKb() - kbAtStart;
    RecordProperty("residentGrowthKb", static_cast<int>(grownKb));
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed memory back on purpose, so only a plain build can tell.
    EXPECT_LT(grownKb, 5 * 1024) << "resident memory grew by " << grownKb << " kB";
#endif
    EXPECT_EQ(p.alertsShown.size(), 101u) << "the professional search's notice alone";
}

}  // namespace
}  // namespace zv::screens::test_support
