/*
 * Runs three requests in a row to build one establishment's detail record: lookup, services, beds.
 * The pending step is the only state that says where the chain stands; request() sets it,
 * answered() uses it to pick the handler, and a handler either starts the next step or ends the
 * chain. The shared detail record is filled in along the way, so a chain that stops after the
 * lookup leaves a partial record there.
 */
#include "screens/lists/fetch_establishment_detail.h"

namespace zv::screens {

namespace {
constexpr const char* kNoServices = "No se encontro prestaciones del establecimiento";
const kit::SimplifiedElement kNone;
}  // namespace

FetchEstablishmentDetail::FetchEstablishmentDetail(engine::Engine& engine,
                                                   shell::Record& detailTable, Send send,
                                                   std::function<void()> openDetail)
    : engine_(engine),
      detailTable_(detailTable),
      send_(std::move(send)),
      openDetail_(std::move(openDetail)) {}

// A row without a usable code gets the notice and still returns true, since false is kept for a
// chain already under way.
bool FetchEstablishmentDetail::operator()(const shell::Record& summary) {
    if (running()) return false;
    const auto code = kit::codeSegment(summary.field("codigo").textView());
    if (!code) {
        kit::showNotice(engine_, kNoDetail);
        return true;
    }
    return request(Pending::Lookup, "establecimiento/" + *code);
}

bool FetchEstablishmentDetail::request(Pending next, const std::string& path) {
    // Set before sending, so that an answer finds its step in place however early it comes. A send
    // that does not go out resets it, or running() would block later taps.
    pending_ = next;
    const bool sent = send_(
        path, [this](const kit::SimplifiedElement& answer) { answered(answer); },
        // A connection failure ends the chain; the convention has shown its alert.
        [this] { pending_ = Pending::None; });
    if (!sent) pending_ = Pending::None;
    return sent;
}

void FetchEstablishmentDetail::answered(const kit::SimplifiedElement& answer) {
    switch (pending_) {
        case Pending::Lookup:
            return lookupAnswered(answer);
        case Pending::Services:
            return servicesAnswered(answer);
        case Pending::Beds:
            return bedsAnswered(answer);
        case Pending::None:
            return;
    }
}

void FetchEstablishmentDetail::stop(const char* message) {
    pending_ = Pending::None;
    kit::showNotice(engine_, message);
}

void FetchEstablishmentDetail::lookupAnswered(const kit::SimplifiedElement& answer) {
    if (!kit::isFoundRecord(answer)) return stop(kNoDetail);
    // The services and the beds are this chain's to add: whatever stops it later leaves the
    // lookup answer without them.
    detailTable_ = answer.withField("prestaciones", kNone).withField("camas", kNone);
    // Later requests use the code of the answer, not that of the tapped row.
    const auto code = kit::codeSegment(answer.field("codigo").textView());
    if (!code) return stop(kNoServices);
    code_ = *code;
    request(Pending::Services, "establecimiento/prestaciones/" + code_);
}

void FetchEstablishmentDetail::servicesAnswered(const kit::SimplifiedElement& answer) {
    if (!kit::isFoundRecord(answer)) return stop(kNoServices);
    // The list rule: one service is a list of one, none an empty list.
    const auto services = answer.path({"prestaciones", "prestacion"}).asList();
    detailTable_ = detailTable_.withField("prestaciones", services);
    request(Pending::Beds, "establecimiento/camas/" + code_);
}

void FetchEstablishmentDetail::bedsAnswered(const kit::SimplifiedElement& answer) {
    // Cleared before openDetail_, so the chain already counts as finished when the detail screen
    // is pushed. Beds are optional: without a found record the "camas" field stays empty and the
    // screen opens all the same.
    pending_ = Pending::None;
    if (kit::isFoundRecord(answer)) detailTable_ = detailTable_.withField("camas", answer);
    openDetail_();
}

}  // namespace zv::screens
