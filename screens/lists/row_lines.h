#pragma once

#include <memory>
#include <string>

#include "engine/display_object.h"
#include "screens/lists/list_members.h"
#include "shell/state/app_state.h"

namespace zv::screens {

// The two lines of a result-list row, composed, cased and cut as the list shows them.
struct RowText {
    std::string first;
    std::string second;
};

// A field that is missing or came empty gives empty text in its place; the record is not changed.
RowText rowText(RowLines lines, const shell::Record& record);

// The row's content in the row's coordinates: both lines black from x = 40, the first one's
// bottom and the second one's top on y = 30. The second line is placed also when it is empty.
std::shared_ptr<engine::DisplayObject> rowContent(const RowText& text);

}  // namespace zv::screens
