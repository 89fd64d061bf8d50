#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "kit/request/request_channel.h"
#include "shell/state/app_state.h"

namespace zv::screens {

// The alert of a lookup by code that found nothing, on every result list.
inline constexpr const char* kNoDetail = "No se encontro detalle del establecimiento";

// The record fetch of an establishment row: the lookup by the row's code, then the services, then
// the beds of the code the lookup answered, each through the request convention. It stores the
// combined record as the registry's detail record and then opens the detail screen. One chain
// runs at a time: from the row tap to the push or the alert, further taps start nothing.
class FetchEstablishmentDetail {
  public:
    // Sends one request of the chain through the list screen's channel; false when nothing went.
    using Send = std::function<bool(const std::string& path, kit::RequestChannel::AnswerHandler,
                                    std::function<void()> afterFailure)>;

    FetchEstablishmentDetail(engine::Engine& engine, shell::Record& detailTable, Send send,
                             std::function<void()> openDetail);

    // Starts the chain for a row's summary; false when a chain is under way (nothing starts).
    bool operator()(const shell::Record& summary);
    bool running() const { return pending_ != Pending::None; }

  private:
    // Which answer the chain waits for.
    enum class Pending { None, Lookup, Services, Beds };

    bool request(Pending next, const std::string& path);
    void answered(const kit::SimplifiedElement& answer);
    void lookupAnswered(const kit::SimplifiedElement& answer);
    void servicesAnswered(const kit::SimplifiedElement& answer);
    void bedsAnswered(const kit::SimplifiedElement& answer);
    void stop(const char* message);

    engine::Engine& engine_;
    shell::Record& detailTable_;
    Send send_;
    std::function<void()> openDetail_;
    Pending pending_ = Pending::None;
    // The lookup answer's code as a path segment, for the services and the beds.
    std::string code_;
};

}  // namespace zv::screens
