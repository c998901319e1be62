#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "social/chat/ChatProxy.h"

namespace Engine {
class SceneObject;
class UIScrollView;
class UITable;
}  // namespace Engine

namespace Zel::Chat::View {

// The main screen's chat strip ("ui/chat/mainuichat_view"): the latest seven lines as the raid rooms'
// one-line rows (sender, colon, text or voice bubble, with an outline); a tap opens the chat window on the
// world tab. Layout parts: "scroll/table" (the column), "template" (a row with a ChatLineRow), "scroll".
class MainUIChatView final : public Engine::Component {
    ZEL_COMPONENT(MainUIChatView)

public:
    static constexpr const char* PATH = "ui/chat/mainuichat_view";
    static constexpr int32_t MAXSHOWNUMBER = 7;

    void OpenChatView();
    void RealClose();
    void AddMainUIChatHandler(const Model::ChatLine& chatInfo);
    const std::vector<Model::ChatLine>& ChatListInfo() const;
    Engine::SceneObject* Table() const { return m_table.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> m_table;
    Engine::Ref<Engine::SceneObject> chatItemView;
    Engine::Ref<Engine::UIScrollView> chatScrollView;
    std::optional<std::vector<Model::ChatLine>> _chatListInfo;
    std::vector<Model::ChatLine> _list;
    bool m_hooked = false;
};

}  // namespace Zel::Chat::View
