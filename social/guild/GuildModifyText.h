#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/Hook.h"

namespace Engine {
class SceneObject;
class UIInput;
class UILabel;
class UIToggle;
}  // namespace Engine

namespace Zel::Guild::View {

// The edit panel of a short public text (the guild's notice or manifesto, the farm's board, the cross-server
// guild's notices), shown inside its host screen. It hides on close and on a success of any of the texts.
class GuildModifyText final : public Engine::Component {
    ZEL_COMPONENT(GuildModifyText)

public:
    Engine::Ref<Engine::UILabel> lbTitle, lbConfirm, lbInside, lbOutSide;
    Engine::Ref<Engine::UIInput> input, outsideInput;
    Engine::Ref<Engine::SceneObject> insideObj, outsideObj, secondTab;
    // The two tabs: the inner notice, the outer notice.
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    bool isInside = true;

    void SetType(uint32_t type, const std::string& text);
    void SetServerGuildType(const std::string& inner, const std::string& outer, uint32_t right);
    void ClickTag(bool first);
    void ClickSubmit();
    void ClickClose();
    uint32_t Type() const { return _type; }
    bool Shown() const;
    // Sends a cross-server guild notice (0 internal, 1 external); installed by the cross-server guild's
    // screen.
    ZEL_HOOK static thread_local std::function<void(uint32_t type, const std::string& text)>
        sendServerGuildNotice;
    // Sends the farm board's signature (type 3); installed by the farm.
    ZEL_HOOK static thread_local std::function<void(const std::string& text)> sendFarmBoard;
    // Raised by the farm and the cross-server guild when their board or notice is saved: a shown panel hides
    // on a success of any of the texts.
    static thread_local Engine::Event<> textSavedElsewhere;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The panel is filled while still hidden (before it wakes): its parts are bound on first use.
    void Bind();
    void ShowPanel();
    void HidePanel();
    void OnSuccess();

    uint32_t _type = 0;
    uint32_t _right = 0;
    bool _following = false;
    bool _bound = false;
};

}  // namespace Zel::Guild::View
