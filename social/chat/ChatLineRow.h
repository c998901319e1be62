#pragma once

#include "engine/Component.h"
#include "social/chat/ChatProxy.h"

namespace Zel::Chat::View {

// A one-line chat row: the sender, a colon and the text, or a voice bubble with its length for a voice line.
// The raid rooms provide the row; the main-screen strip fills its copies through this face of it.
class ChatLineRow : public Engine::Component {
public:
    // effect: the row's label gets its outline.
    virtual void setData(const Model::ChatLine& message, bool effect) = 0;
};

}  // namespace Zel::Chat::View
