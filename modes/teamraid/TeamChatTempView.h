#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EChatSubType.h"
#include "social/chat/ChatLineRow.h"
#include "social/chat/ChatProxy.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Chat::View {
class ChatItemView;
}

namespace Zel::TeamBattle::View {

// One chat message of the raid screen's chat and of the main screen's strip, laid out in the chat's bubble
// ("chatItemView"): the sender and text, a system line's link (yellow, with the tag's text) and a voice
// message's length. A tap acts on the link: a raid
// invitation asks to enter the leader's room.
class TeamChatTempView final : public Chat::View::ChatLineRow {
    ZEL_COMPONENT(TeamChatTempView)
public:
    static constexpr uint32_t WordSeconds = 10161032;

    void setData(const Chat::Model::ChatLine& message, bool effect) override;
    void ClickChatBtnView(Game::EChatSubType subType, const std::vector<std::string>& parts);
    void ClickRow() { ClickChatBtnView(chatSubType, _strArr); }

    Game::EChatSubType ChatSubType() const { return chatSubType; }
    const std::vector<std::string>& StrArr() const { return _strArr; }
    std::string Text() const;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Game::EChatSubType chatSubType = Game::EChatSubType::Null;
    std::vector<std::string> _strArr;
    Engine::Ref<Chat::View::ChatItemView> chatItemView;
    Engine::Ref<Engine::UILabel> labelSoundTime;
    Engine::Ref<Engine::SceneObject> soundContainer;
};

}  // namespace Zel::TeamBattle::View
