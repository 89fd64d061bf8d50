#include "screens/listings/listing_screen.h"

#include <utility>

#include "kit/request/request_channel.h"
#include "kit/scroll/scroll_stack.h"
#include "kit/text/cut_string.h"
#include "kit/ui/nav_bar.h"
#include "shell/navigation/chrome.h"

namespace zv::screens {

namespace {
const engine::Color kGrey{76, 76, 76, 255};
// The first row's centre below the view's top, and the gap between rows.
constexpr double kFirstRow = 25;
constexpr double kRowGap = 20;
// The white backing reaches this far above the view's top, and is this much taller than the rows.
constexpr double kBackingAbove = 20;
constexpr double kBackingExtra = 25;
// What a value button shows of a label.
constexpr int kValueBytes = 15;

std::string shown(std::string_view label) {
    return kit::CutString(label, kValueBytes, kit::TextVariant::Listings).value_or(std::string());
}
}  // namespace

ListingScreen::ListingScreen(shell::ScreenKey key, shell::AppState& state, shell::RegistryTag tag)
    : StackScreen(key, state, tag, shell::BackButton::Shown), family_(listingFamily(tag)) {}

void ListingScreen::build() {
    insert(shell::whitePage(state_));
    navBar_ = shell::navigationBar(state_, shell::registry(tag_).title,
                                   guard([this](const engine::TouchEvent&) { return GoBack(); }));
    titleBar_ =
        shell::titleStrip(state_, std::string(family_.caption), kit::navBarBottom(*navBar_));
    insert(navBar_);
    insert(titleBar_);
}

void ListingScreen::Init() {
    SetupScrollView();
}

void ListingScreen::SetupScrollView() {
    auto& engine = state_.engine;
    const auto strip = titleBar_->contentBounds();
    kit::ScrollStack stack(engine,
                           {.top = (strip.yMin + strip.yMax) / 2 + strip.height(),
                            .bottom = state_.screenY + state_.barHeight(1)},
                           kFirstRow);
    const double cx = state_.visibleScreen().centreX();

    for (std::size_t i = 0; i < family_.rows.size(); ++i) {
        auto row = FilterSelector::make(engine, std::string(family_.rows[i].label),
                                        guard([this, i](const engine::TouchEvent&) {
                                            open(i);
                                            return true;
                                        }));
        rows_.push_back(row);
        // Placed by their middles: each one row height and a gap below the one before.
        stack.add(std::move(row), cx, kRowGap);
    }
    auto search =
        kit::newButton(engine, {.defaultImage = "assets/elements/searchButton/searchBtn.png",
                                .over = "assets/elements/searchButton/searchBtn.png",
                                .text = std::string("Buscar"),
                                .size = 16,
                                .textColor = kGrey,
                                .emboss = true,
                                .onRelease = guard([this](const engine::TouchEvent&) {
                                    this->search();
                                    return true;
                                }),
                                .moveButton = true});
    stack.add(std::move(search), cx, 0);

    auto view = stack.finish({.top = -kBackingAbove,
                              .extra = kBackingExtra,
                              .height = kit::StackBacking::Height::ContentHeight});
    view->setAlpha(1);
    // Above the white page, beneath both bars, so the rows scroll under them.
    insert(1, view);
    view_ = std::move(view);
}

std::shared_ptr<PickerSheet> ListingScreen::sheet() const {
    return sheet_ && !sheet_->isRemoved() ? sheet_ : nullptr;
}

void ListingScreen::open(std::size_t row) {
    if (sheet() || row >= rows_.size()) return;
    const auto& filter = family_.rows[row];
    switch (filter.role) {
        case RowRole::Plain:
        case RowRole::Parent:
            openSheet(row, filter.table->value, filter.role == RowRole::Parent);
            return;
        case RowRole::Dependent: {
            const int parent = row > 0 ? rows_[row - 1]->index() : 1;
            rows_[row]->value().superIndex = parent;
            // Under "Seleccione" the row offers nothing.
            if (parent == 1) return;
            openSheet(row, filter.table->offered(parent), false);
            return;
        }
    }
}

void ListingScreen::openSheet(std::size_t row, std::span<const FilterOption> options,
                              bool resetsBelow) {
    if (options.empty()) return;
    if (!topLayer_) {
        // The sheet lies over everything, both bottom bars included.
        topLayer_ = engine::Group::make();
        state_.mainGroup->insert(topLayer_);
    }
    sheet_ = PickerSheet::make(
        engine(), {.labels = labelsOf(options),
                   .startRow = rows_[row]->index(),
                   .area = state_.visibleScreen(),
                   .onChoose = guard([this, row, resetsBelow](const engine::PickerSelection& s) {
                       rows_[row]->choose(shown(s.label), s.row);
                       if (resetsBelow) resetDependent(row);
                   })});
    topLayer_->insert(sheet_);
}

void ListingScreen::resetDependent(std::size_t parent) {
    const std::size_t row = parent + 1;
    if (row >= rows_.size() || family_.rows[row].role != RowRole::Dependent) return;
    const int chosen = rows_[parent]->index();
    auto& value = rows_[row]->value();
    // The same kind again keeps the choice made under it.
    if (chosen == value.superIndex) return;
    value.superIndex = chosen;
    const auto options = family_.rows[row].table->offered(chosen);
    rows_[row]->choose(options.empty() ? FilterSelector::kUnchosen : shown(options.front().label),
                       1);
}

void ListingScreen::search() {
    // One chain at a time: a press while a request of it is out does nothing.
    if (hasRequestOut()) return;
    std::vector<int> index;
    for (const auto& row : rows_) index.push_back(row->index());
    const std::string pairs = filterQuery(family_.rows, index);
    if (pairs.empty()) {
        kit::showNotice(engine(), "Criterios de filtrado no establecidos");
        return;
    }
    query_ = pairs + std::string(shell::RegistryFilterSuffix(tag_));
    send(family_.listingPath, query_,
         [this](const kit::SimplifiedElement& answer) { listingAnswered(answer); });
}

void ListingScreen::listingAnswered(const kit::SimplifiedElement& answer) {
    const auto found = answer.path({family_.rowsParent, family_.rowElement}).asList();
    const bool none = found.empty() || (family_.noResults == NoResults::CountedZero
                                            ? answer.field("cantidadDeResultados") == "0"
                                            : answer.field("resultado") == "REGISTER_NOT_FOUND");
    if (none) {
        kit::showNotice(engine(), "No se encontraron resultados");
        return;
    }
    shell::RecordList records;
    for (std::size_t i = 0; i < found.size(); ++i) records.push_back(found.item(i));
    state_.dataTable(tag_) = std::move(records);
    if (!family_.hasCountReport()) {
        PushScreen(shell::moduleName(shell::ScreenKind::ListView, tag_));
        return;
    }
    send(family_.countPath, query_,
         [this](const kit::SimplifiedElement& answer) { countAnswered(answer); });
}

void ListingScreen::countAnswered(const kit::SimplifiedElement& answer) {
    // Whatever its status: the items in answer order, then the total row.
    const auto items = answer.path({"ItemList", "item"}).asList();
    shell::RecordList report;
    for (std::size_t i = 0; i < items.size(); ++i) report.push_back(items.item(i));
    report.push_back(kit::SimplifiedElement::Record(
        {{"descripcion", kit::SimplifiedElement::Text("Cantidad Total")},
         {"cantidad", answer.field("cantidadTotal")}}));
    state_.reportTable(tag_) = std::move(report);
    PushScreen(shell::moduleName(shell::ScreenKind::ListView, tag_));
}

void ListingScreen::cleanScreen() {
    if (view_) view_->cleanUp();
    // Gone at once, without a value and without its slides' completions.
    if (sheet_) sheet_->cancelSlides();
    if (topLayer_) topLayer_->removeSelf();
    sheet_.reset();
    topLayer_.reset();
}

}  // namespace zv::screens
