#pragma once

#include <memory>

#include "engine/scope.h"
#include "kit/scroll/scroll_view.h"
#include "kit/ui/tab_bar.h"
#include "shell/state/app_state.h"

namespace zv::screens {

// The "Listado" / "Reporte" tabs of a result list, with the count report behind the second one.
// Each build starts on "Listado" with the report hidden. Only the current view takes input: the
// other one ignores touches from the moment its tab is left, also while it still fades.
class ReportTab {
  public:
    enum class View { Listado = 1, Reporte = 2 };
    static constexpr double kFadeMs = 350;

    // The tab bar, its top edge at `top`, with "Listado" marked; its fades and its handler belong
    // to the screen's scope.
    ReportTab(shell::AppState& state, engine::Scope& scope, double top);

    const std::shared_ptr<kit::TabBar>& tabBar() const { return tabBar_; }
    // The y of the tab bar's bottom edge.
    double bottom() const;

    // The report view over the content area from `top` to the lower margin `bottom`, fully
    // transparent; the caller inserts it above the rows it fades against.
    std::shared_ptr<kit::ScrollView> SetupScrollView(const shell::RecordList& report, double top,
                                                     double bottom,
                                                     std::shared_ptr<engine::DisplayObject> rows);
    void cleanUp();

    View current() const { return current_; }
    const std::shared_ptr<kit::ScrollView>& view() const { return view_; }

  private:
    bool released(const engine::TouchEvent& event);
    void show(View view);

    shell::AppState& state_;
    engine::Scope& scope_;
    std::shared_ptr<kit::TabBar> tabBar_;
    std::shared_ptr<kit::ScrollView> view_;
    std::shared_ptr<engine::DisplayObject> rows_;
    View current_ = View::Listado;
};

}  // namespace zv::screens
