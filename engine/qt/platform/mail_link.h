#pragma once

#include <QUrl>

#include "engine/services.h"

namespace zv::engine::qt {

// The mailto: address of a draft. Recipients, subject and body are percent-encoded whole, so no
// text of theirs can add a header or a recipient; line breaks of the body become CR LF.
QUrl mailtoUrl(const MailDraft& draft);

// Hands the draft to the desktop's mail program. When there is none, nothing happens: the app
// shows no alert of its own.
class DesktopMail : public MailComposer {
  public:
    void compose(const MailDraft& draft) override;
};

}  // namespace zv::engine::qt
