#pragma once

#include <QString>

namespace zv::engine::qt {

// The source of the script that notes which link a person clicked, for the popup's main frame,
// in a world of its own that the page's scripts cannot reach. Only an event of the person's input
// counts (a script's click is not trusted), and only the address of the link under it:
// `takeClickedLink(url)` says whether `url` is that address, clicked a moment ago, and takes it,
// so that one click leads to one address at most. A click elsewhere leaves no address.
inline QString clickedLinkScript() {
    return QStringLiteral(R"js((function () {
  'use strict';
  // The page turns the click into a navigation in a few milliseconds, a loaded machine may take
  // longer.
  var LEADS_WITHIN_MS = 2000;
  var clicked = null;
  window.addEventListener('click', function (event) {
    if (!event.isTrusted) return;
    clicked = null;
    var path = event.composedPath();
    for (var i = 0; i < path.length; i++) {
      var node = path[i];
      if ((node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement) && node.href) {
        clicked = { href: node.href, at: performance.now() };
        return;
      }
    }
  }, true);
  window.takeClickedLink = function (url) {
    if (!clicked || performance.now() - clicked.at > LEADS_WITHIN_MS) return false;
    var href;
    try {
      href = new URL(url).href;
    } catch (e) {
      return false;
    }
    if (href !== clicked.href) return false;
    clicked = null;
    return true;
  };
})();)js");
}

}  // namespace zv::engine::qt
