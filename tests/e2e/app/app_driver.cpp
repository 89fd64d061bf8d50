/*
 * Runs the whole app in the test process against a sample registry in a process of its own, and
 * works it as a user would. Stage positions come from the texts and objects on show, are mapped to
 * window pixels and sent as Qt mouse events; fields and alerts are reached as Qt widgets. Tests
 * alternate actions with the waitFor family, which polls until a condition holds or time runs out.
 * After construction failure() must be checked first, since a registry that did not start leaves
 * no platform behind.
 */
#include "app/app_driver.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "app/app_start.h"
#include "engine/font_engine.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/resources.h"
#include "engine/testing/shown_texts.h"
#include "engine/text.h"
#include "engine/widgets/picker_wheel.h"
#include "kit/scroll/row_list.h"
#include "qt_wait.h"
#include "shell/home/home_screen.h"
#include "shell/navigation/stack_screen.h"

namespace zv::e2e {

namespace {

// Honours clipping, so text scrolled out of its container does not count as shown and cannot be
// tapped.
std::vector<engine::testing::ShownText> collect(engine::Engine& engine) {
    return engine::testing::textsOn(*engine.stage(), engine::testing::Clipping::Honoured);
}

QString logPath() {
    // One temporary directory serves the whole test run, and the counter gives each driver its own
    // log: requests-1.log, then requests-2.log.
    static QTemporaryDir dir;
    static int n = 0;
    return dir.filePath(QString("requests-%1.log").arg(++n));
}

}  // namespace

AppDriver::AppDriver(AppDriverOptions options) {
    logFile_ = logPath().toStdString();
    QStringList args = options.registryArguments;
    // Requests are logged for plain http only; with another scheme requestLines() finds no file
    // and returns an empty list.
    if (options.scheme == "http") {
        args << QString("--log-requests=%1").arg(QString::fromStdString(logFile_));
    }
    registry_ = std::make_unique<sample_registry::testing::RegistryProcess>(
        args, QString::fromStdString(options.scheme));
    if (!registry_->failure().isEmpty()) {
        failure_ = registry_->failure().toStdString();
        // platform_ and state_ stay null from here on, which is why closeAlerts(), called by the
        // destructor, tests platform_.
        return;
    }
    engine::resources::setRoot(ZV_SOURCE_DIR);
    auto fonts =
        std::make_shared<engine::qt::QtFontEngine>(std::string(ZV_SOURCE_DIR) + "/assets/fonts");
    // The same font engine goes to the global hook and to the platform, so both work with one set
    // of fonts. This and the resource root are in place before the app starts.
    engine::fonts::install(fonts);
    engine::qt::QtPlatformOptions platformOptions;
    platformOptions.http.timeoutMs = options.httpTimeoutMs;
    platformOptions.http.maxAnswerBytes = options.httpMaxAnswerBytes;
    platformOptions.location.fixedPosition = options.fixedPosition;
    platformOptions.location.timeoutMs = options.locationTimeoutMs;
    platformOptions.windowSize = QSize(640, 960);
    platform_ = std::make_unique<engine::qt::QtPlatform>(platformOptions, fonts);
    const std::string base =
        options.scheme + "://127.0.0.1:" + std::to_string(registry_->port()) + options.basePath;
    state_ = app::start(platform_->engine(), {base, "soporte@zelbor.example"});
    platform_->start();
    // Reaching the home screen is not enough: its slide and first requests must also end, or a
    // test's first tap could land during them.
    if (!waitForScreen(shell::HomeScreen::kName, 15000) || !waitUntilQuiet()) {
        failure_ = "the app did not reach its home screen";
    }
}

AppDriver::~AppDriver() {
    // The order matters: alerts are closed while the window exists, and the state goes before the
    // platform because it holds a reference to the platform's engine.
    closeAlerts();
    state_.reset();
    platform_.reset();
}

std::vector<std::string> AppDriver::shownTexts() {
    std::vector<std::string> texts;
    for (auto& shown : collect(engine())) texts.push_back(shown.text);
    return texts;
}

bool AppDriver::shows(const std::string& text) {
    const auto texts = shownTexts();
    // The whole text must match; a part of a longer text is not found.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool AppDriver::waitFor(const std::function<bool()>& condition, int ms) {
    return engine::qt::testing::waitUntil(condition, ms);
}

bool AppDriver::waitForScreen(const std::string& module, int ms) {
    return waitFor([&] { return currentScreen() == module; }, ms);
}

bool AppDriver::waitForText(const std::string& text, int ms) {
    return waitFor([&] { return shows(text); }, ms);
}

bool AppDriver::waitUntilQuiet(int ms) {
    return waitFor(
        [&] {
            // Quiet means no scene change, no activity indicator and no pending request, all in
            // the same poll. A timer that has yet to start one of these is not noticed.
            return !engine().scenes().inTransition() && !platform_->activityIndicator().active() &&
                   platform_->httpClient().pending() == 0;
        },
        ms);
}

void AppDriver::tapAt(engine::Point p) {
    press(p);
    // A finger rests a moment on the glass: a frame or two between press and release.
    QTest::qWait(60);
    release(p);
}

void AppDriver::press(engine::Point p) {
    QTest::mousePress(&platform_->window(), Qt::LeftButton, {}, windowPoint(p));
    QCoreApplication::processEvents();
}

void AppDriver::release(engine::Point p) {
    QTest::mouseRelease(&platform_->window(), Qt::LeftButton, {}, windowPoint(p));
    QCoreApplication::processEvents();
}

QPoint AppDriver::windowPoint(engine::Point p) {
    // The letterbox maps rectangles, so the point goes in as one with no width or height, and its
    // top left corner is the answer, rounded to whole pixels.
    const QRectF r =
        platform_->window().letterbox().toWindow(engine::Bounds::of(p.x, p.y, p.x, p.y));
    return r.topLeft().toPoint();
}

void AppDriver::drag(engine::Point from, engine::Point to) {
    auto& window = platform_->window();
    QTest::mousePress(&window, Qt::LeftButton, {}, windowPoint(from));
    constexpr int kSteps = 12;
    // Starting at 1 and ending at kSteps makes the last move land exactly on `to`. A drag from y
    // 300 to y 180 moves by 10 each time: 290, 280 and so on down to 180.
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const engine::Point at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        QTest::qWait(35);
        // The move names no button as its cause but the left one as still held, which is what
        // makes it a drag.
        QMouseEvent move(QEvent::MouseMove, windowPoint(at), window.mapToGlobal(windowPoint(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
    }
    // Resting before the lift: no glide carries the content on.
    QTest::qWait(250);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, windowPoint(to));
    QCoreApplication::processEvents();
}

namespace {
// Depth first, in child order: the first visible list wins, and a hidden group rules out
// everything inside it.
std::shared_ptr<kit::RowList> findRowList(const std::shared_ptr<engine::DisplayObject>& object) {
    if (!object->isVisible()) return nullptr;
    if (auto list = std::dynamic_pointer_cast<kit::RowList>(object)) return list;
    auto group = std::dynamic_pointer_cast<engine::Group>(object);
    if (!group) return nullptr;
    for (const auto& child : group->children()) {
        if (auto list = findRowList(child)) return list;
    }
    return nullptr;
}
}  // namespace

bool AppDriver::tapRow(std::size_t n) {
    auto screen = engine().scenes().current();
    auto list = screen ? findRowList(screen) : nullptr;
    // Rows count from 1. Zero needs its own test, since it passes the rowCount() check and n - 1
    // would then wrap round.
    if (!list || list->rowCount() < n || n == 0) return false;
    // The middle of the row as it stands, which must be in sight to take the tap.
    const auto b = list->row(n - 1)->contentBounds();
    tapAt({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2});
    // True says that the tap was sent, not that the row reacted.
    return true;
}

namespace {
void findWheels(const std::shared_ptr<engine::DisplayObject>& object,
                std::vector<std::shared_ptr<engine::PickerWheel>>& out) {
    if (!object->isVisible()) return;
    if (auto wheel = std::dynamic_pointer_cast<engine::PickerWheel>(object)) out.push_back(wheel);
    if (auto group = std::dynamic_pointer_cast<engine::Group>(object)) {
        for (const auto& child : group->children()) findWheels(child, out);
    }
}
}  // namespace

bool AppDriver::turnPickerTo(const std::string& label) {
    std::vector<std::shared_ptr<engine::PickerWheel>> wheels;
    findWheels(engine().stage(), wheels);
    if (wheels.empty()) return false;
    // With several wheels on the stage, the last one in tree order is turned.
    auto wheel = wheels.back();
    // A label already selected needs no drag. Otherwise up to three are tried, as one may stop
    // short of the label, and its position is read afresh each time because the wheel has moved.
    for (int attempt = 0; attempt < 3 && wheel->selection().label != label; ++attempt) {
        std::optional<engine::Bounds> target;
        for (const auto& child : wheel->children()) {
            auto text = std::dynamic_pointer_cast<engine::Text>(child);
            if (text && text->text() == label) target = text->contentBounds();
        }
        // The label must be among the wheel's child texts; one that is not there ends the attempt.
        if (!target) return false;
        const auto b = wheel->contentBounds();
        const double x = (b.xMin + b.xMax) / 2;
        // Pulls the label to the wheel's middle: with the label at y 300 and the middle at y 240,
        // the finger moves up by 60.
        drag({x, (target->yMin + target->yMax) / 2}, {x, (b.yMin + b.yMax) / 2});
        // The condition is never true, so this simply lets the wheel settle for half a second
        // while events are handled.
        waitFor([&] { return false; }, 500);
    }
    return wheel->selection().label == label;
}

std::optional<engine::Point> AppDriver::middleOfText(const std::string& text) {
    const auto b = engine::testing::boundsOf(collect(engine()), text);
    if (!b) return std::nullopt;
    return engine::Point{(b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2};
}

bool AppDriver::tapText(const std::string& text) {
    const auto at = middleOfText(text);
    if (at) tapAt(*at);
    return at.has_value();
}

void AppDriver::pressBackKey() {
    auto& window = platform_->window();
    // Goes straight to the app's window, whichever window holds the keyboard.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

QLineEdit* AppDriver::shownField(std::size_t index) const {
    std::vector<QLineEdit*> fields;
    for (auto* field : platform_->window().findChildren<QLineEdit*>()) {
        if (field->isVisible()) fields.push_back(field);
    }
    // Index 0 is the topmost field. findChildren gives no order by position, and hidden fields
    // have been left out above.
    std::sort(fields.begin(), fields.end(),
              [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
    return index < fields.size() ? fields[index] : nullptr;
}

bool AppDriver::typeInto(std::size_t index, const std::string& text, bool submit) {
    QLineEdit* field = shownField(index);
    if (!field) return false;
    field->setFocus();
    // The keys are added to what the field already holds; nothing is cleared first.
    QTest::keyClicks(field, QString::fromStdString(text));
    if (submit) QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

bool AppDriver::openFromHome(const std::string& homeTitle) {
    if (!waitForScreen(shell::HomeScreen::kName)) return false;
    // A row below the news strip is scrolled up into view first, as a finger would.
    constexpr double kLowestRow = 330;
    for (int i = 0; i < 4; ++i) {
        // Where the row is laid out, in view or not.
        const auto row = engine::testing::boundsOf(
            engine::testing::textsOn(*engine().stage(), engine::testing::Clipping::Ignored),
            homeTitle);
        // No such title anywhere in the layout, so scrolling would not help.
        if (!row) return false;
        if (row->yMax <= kLowestRow) break;
        // The extra 40 carries the row clear of the limit, and 200 caps one drag. A row ending at
        // 400 is pulled up by 110; one ending at 500 would need 210 and gets 200.
        drag({160, 300}, {160, 300 - std::min(200.0, row->yMax - kLowestRow + 40)});
        waitFor([] { return false; }, 500);
    }
    return tapText(homeTitle);
}

std::vector<engine::Alert> AppDriver::openAlerts() const {
    std::vector<engine::Alert> alerts;
    for (auto* box : platform_->window().findChildren<QMessageBox*>("zvAlert")) {
        if (!box->isVisible()) continue;
        QTextDocument doc;
        doc.setHtml(box->text());
        // The box shows the title in bold, a blank line, then the message.
        const QString shown = doc.toPlainText();
        const QString title = box->windowTitle();
        // Drops the title by its length, then the blank line: "Aviso", a blank line and "Segunda"
        // leave "Segunda". The buttons are not reported.
        QString message = shown.mid(title.size()).trimmed();
        alerts.push_back({title.toStdString(), message.toStdString(), {}, {}});
    }
    return alerts;
}

void AppDriver::closeAlerts() {
    if (!platform_) return;
    // The boxes are listed once, before any click, so an alert that opens because another closed
    // may still be open afterwards.
    for (auto* box : platform_->window().findChildren<QMessageBox*>("zvAlert")) {
        if (!box->isVisible() || box->buttons().isEmpty()) continue;
        box->buttons().front()->click();
    }
    QCoreApplication::processEvents();
}

std::vector<std::string> AppDriver::requestLines() const {
    std::vector<std::string> lines;
    QFile file(QString::fromStdString(logFile_));
    if (!file.open(QIODevice::ReadOnly)) return lines;
    for (const auto& line : file.readAll().split('\n')) {
        // The newline that ends the log leaves an empty last piece, which is not a request.
        if (!line.isEmpty()) lines.push_back(line.toStdString());
    }
    return lines;
}

}  // namespace zv::e2e
