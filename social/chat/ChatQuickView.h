#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIInput;
class UILabel;
}  // namespace Engine

namespace Zel {

// The quick phrases under a chat input: three fixed phrases, the random-phrase row and the last message sent
// from a quick-phrase tab; a tap puts the row's text into the input. Layout parts: "oneMsg" (row template
// with its label "Label_msg"), "container" (parent of the rows); the input is set by the window.
class ChatQuickView final : public Engine::Component {
    ZEL_COMPONENT(ChatQuickView)

public:
    static constexpr uint32_t FirstPhrase = 4001;
    static constexpr int RowCount = 5;

    Engine::Ref<Engine::UIInput> lb_input;

    void init();
    void updateLastMsg(const std::string& str);
    const std::string& ranMsg() const { return _ranMsg; }
    void ranMsg(std::string text) { _ranMsg = std::move(text); }
    void click_one_msg(Engine::SceneObject* row);
    Engine::SceneObject* Row(int index) const;

    // Shared by every quick list for the whole process.
    static std::string& lastMsg();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> oneMsg;
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::UILabel> lb_last;
    std::string _ranMsg;
};

}  // namespace Zel
