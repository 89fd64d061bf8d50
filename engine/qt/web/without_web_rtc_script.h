/*
 * Builds the source of a JavaScript function that runs at once and cleans the window it runs in.
 * Cleaning a window deletes the listed WebRTC names, pins them to undefined, wraps that window's
 * own getters and methods that hand out other windows or documents, and hooks its document. From
 * then on, frames found by an insert event, a load event, the mutation observer or a wrapped
 * getter go through the same cleaning, so it spreads from a window to the frames nested in it. A
 * symbol set on a cleaned window ends the recursion and makes repeated calls cheap.
 */
#pragma once

#include <QString>

namespace zv::engine::qt {

// The source of the script that takes the WebRTC objects away from a page of the popup: WebRTC
// would let it reach any host and port past the request filter (TURN over TCP is not stopped by
// the engine's UDP policy). It runs first in every document the popup loads. A frame that
// loads nothing (about:blank, or a srcdoc frame before its document) gets no script of its own
// but a window of the creator's origin, at once: so the script cleans every such window as its
// frame comes into being, and on the way out of every getter that hands one out.
inline QString withoutWebRtcScript() {
    // The call clean(window) has to stay last: function declarations are hoisted, but the saved
    // getters, the observer and WRAPS have values only once their lines have run. Prototypes
    // belong to one window, so clean() wraps them anew for each window not yet marked. A wrapper
    // is non-configurable and wrap() skips such properties, so a second run in a window adds no
    // second wrapper. reHook() may follow each write(), because adding the same listener or
    // observing the same root again does not double it. The script must not contain a closing
    // parenthesis followed by js and a double quote, which ends the raw string.
    return QStringLiteral(R"js((function () {
  'use strict';
  var NAMES = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel',
               'RTCSessionDescription', 'RTCIceCandidate', 'RTCRtpSender', 'RTCRtpReceiver',
               'RTCRtpTransceiver', 'RTCSctpTransport', 'RTCDtlsTransport', 'RTCIceTransport',
               'RTCCertificate', 'RTCDTMFSender', 'RTCEncodedAudioFrame', 'RTCEncodedVideoFrame',
               'RTCError', 'RTCErrorEvent', 'RTCPeerConnectionIceEvent',
               'RTCPeerConnectionIceErrorEvent', 'RTCDataChannelEvent', 'RTCTrackEvent',
               'RTCDTMFToneChangeEvent', 'RTCStatsReport'];
  // Taken before any page script runs, so that a page cannot hand the cleaner versions of its
  // own: the cleaner calls no method or getter that a page could replace later (its loops are
  // plain, its descriptors and options inherit nothing).
  var define = Object.defineProperty;
  var describe = Object.getOwnPropertyDescriptor;
  var apply = Reflect.apply;
  function getterOf(proto, name) { return describe(proto, name).get; }
  var listen = EventTarget.prototype.addEventListener;
  var observe = MutationObserver.prototype.observe;
  var targetOf = getterOf(Event.prototype, 'target');
  var addedOf = getterOf(MutationRecord.prototype, 'addedNodes');
  var lengthOf = getterOf(NodeList.prototype, 'length');
  var nameOf = getterOf(Node.prototype, 'nodeName');
  var windowOf = getterOf(Document.prototype, 'defaultView');
  var frameWindowOf = [getterOf(HTMLIFrameElement.prototype, 'contentWindow'),
                       getterOf(HTMLFrameElement.prototype, 'contentWindow'),
                       getterOf(HTMLObjectElement.prototype, 'contentWindow')];
  var findIn = [Element.prototype.querySelectorAll, Document.prototype.querySelectorAll,
                DocumentFragment.prototype.querySelectorAll];
  var FRAMES = 'iframe, frame, object';
  var cleanedMark = Symbol();

  // What the first of `functions` that takes `self` returns (a getter of another kind of element
  // throws), or null.
  function callEach(functions, self, args) {
    for (var i = 0; i < functions.length; i++) {
      try {
        return apply(functions[i], self, args);
      } catch (e) {}
    }
    return null;
  }

  function cleanFrame(node) {
    var name = '';
    try { name = apply(nameOf, node, []); } catch (e) {}
    if (name === 'IFRAME' || name === 'FRAME' || name === 'OBJECT') clean(callEach(frameWindowOf, node, []));
  }

  // Cleans the windows of the frames in and under `node`, which was just put in a tree.
  function cleanFramesUnder(node) {
    if (!node || typeof node !== 'object') return;
    cleanFrame(node);
    var list = callEach(findIn, node, [FRAMES]);
    if (!list) return;
    for (var i = 0, n = apply(lengthOf, list, []); i < n; i++) cleanFrame(list[i]);
  }

  function onInserted(event) { cleanFramesUnder(apply(targetOf, event, [])); }
  // The parser's frames, by the time its next script runs.
  var parsed = new MutationObserver(function (records) {
    for (var i = 0; i < records.length; i++) {
      var added = apply(addedOf, records[i], []);
      for (var j = 0, n = apply(lengthOf, added, []); j < n; j++) cleanFramesUnder(added[j]);
    }
  });

  // Watches a document or a shadow tree for new frames.
  function hook(root) {
    // First in line at its window, where no page listener can stop the event before it.
    var first = root;
    try { first = apply(windowOf, root, []) || root; } catch (e) {}
    try {
      // Fired for each node that a script puts into the tree before the call returns, when its
      // frame exists already.
      apply(listen, first, ['DOMNodeInsertedIntoDocument', onInserted, true]);
      apply(listen, root, ['load', onInserted, true]);
      apply(observe, parsed, [root, { __proto__: null, childList: true, subtree: true }]);
    } catch (e) {}
  }

  // Replaces a getter (`part` 'get') or a method ('value') of `proto` by one that hands what it
  // returns to `after` first; the replacement cannot be replaced in turn.
  function wrap(part, proto, name, after) {
    var found = describe(proto, name);
    if (!found || typeof found[part] !== 'function' || !found.configurable) return;
    var original = found[part];
    var replaced = { __proto__: null, enumerable: found.enumerable, configurable: false };
    replaced[part] = function () {
      var value = apply(original, this, arguments);
      after(value, this);
      return value;
    };
    if (part === 'value') replaced.writable = false;
    define(proto, name, replaced);
  }

  function cleanDocument(doc) {
    try {
      if (doc) clean(apply(windowOf, doc, []));
    } catch (e) {}
  }

  function reHook(value, doc) {
    hook(doc);
    cleanFramesUnder(doc);
  }

  // What hands out a frame's window or document, and what makes frames without an event.
  var WRAPS = [
    ['get', 'HTMLIFrameElement', 'contentWindow', clean],
    ['get', 'HTMLFrameElement', 'contentWindow', clean],
    ['get', 'HTMLObjectElement', 'contentWindow', clean],
    ['get', 'HTMLIFrameElement', 'contentDocument', cleanDocument],
    ['get', 'HTMLFrameElement', 'contentDocument', cleanDocument],
    ['get', 'HTMLObjectElement', 'contentDocument', cleanDocument],
    ['get', 'Document', 'defaultView', clean],
    ['value', 'HTMLIFrameElement', 'getSVGDocument', cleanDocument],
    ['value', 'HTMLObjectElement', 'getSVGDocument', cleanDocument],
    ['value', 'HTMLEmbedElement', 'getSVGDocument', cleanDocument],
    // A shadow tree is out of its document's sight: watched by itself.
    ['value', 'Element', 'attachShadow', hook],
    // Opening a document anew drops its listeners; writing parses frames with no event.
    ['value', 'Document', 'open', reHook],
    ['value', 'Document', 'write', reHook],
    ['value', 'Document', 'writeln', reHook]
  ];

  function clean(win) {
    try {
      if (!win || win[cleanedMark]) return;
      define(win, cleanedMark, { __proto__: null, value: true });
    } catch (e) {
      return;  // another origin's window, out of the page's reach as well
    }
    for (var i = 0; i < NAMES.length; i++) {
      try { delete win[NAMES[i]]; } catch (e) {}
      try { define(win, NAMES[i], { __proto__: null, value: undefined }); } catch (e) {}
    }
    for (var j = 0; j < WRAPS.length; j++) {
      try { wrap(WRAPS[j][0], win[WRAPS[j][1]].prototype, WRAPS[j][2], WRAPS[j][3]); } catch (e) {}
    }
    // window.open with the name of a frame hands out that frame's window.
    try { wrap('value', win, 'open', clean); } catch (e) {}
    var doc = null;
    try { doc = win.document; } catch (e) {}
    if (doc) reHook(null, doc);
  }

  clean(window);
})();)js");
}

}  // namespace zv::engine::qt
