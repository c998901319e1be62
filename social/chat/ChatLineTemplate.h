#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EChatSubType.h"
#include "social/chat/ChatItemView.h"
#include "social/chat/ChatProxy.h"
#include "social/chat/SoundCarttonView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}
namespace Zel::Chat::View {

// What the own and the other line templates share: the time, the text block or voice bubble, the channel
// label, and a tap on the body acting on the line's tag. Layout parts: "spriteIcon", "vipTag", "level",
// "title", "type", "time", "chatItemView", "soundContainer" with "labelSoundTime" and "soundCartton", and
// an optional "Btn_Name"; the body's buttons call "<Template>.ClickBody", the photo "<Template>.ClickHead".
class ChatLineTemplate : public Engine::Component {
public:
    static constexpr uint32_t WordSystem = 10020020;
    static constexpr uint32_t WordWorld = 10160001;
    static constexpr uint32_t WordPrivate = 10160002;
    static constexpr uint32_t WordSeconds = 10161032;
    static constexpr uint32_t WordJobBase = 14409100;
    static constexpr uint32_t WordMemberJob = 14409104;

    // The cross-server guild installs these for the job label of its channel:
    // the job level of a member of the player's cross-server guild (none when the sender is not in the
    // member list, or there is none), and the word that names a job level (0 without a row).
    ZEL_HOOK static thread_local std::function<std::optional<uint32_t>(uint64_t charId)> serverGuildJobLv;
    ZEL_HOOK static thread_local std::function<uint32_t(uint32_t jobLv)> serverGuildJobWord;

    static Engine::Color Rgb(int r, int g, int b) {
        return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1);
    }

    const Model::ChatLine& GetChatInfo() const { return chatInfoTemp; }
    Game::EChatSubType chatSubType = Game::EChatSubType::Null;
    const std::vector<std::string>& StrArr() const { return _strArr; }
    bool touchEnabled = true;

    void ClickChatBtnView(int32_t subType, const std::vector<std::string>& typeArr);
    void SoundCarttonStopHandler();
    ChatItemView* Text() const { return chatItemView.get(); }
    Engine::SceneObject* SoundContainer() const { return soundContainer.get(); }
    microphone::SoundCarttonView* Cartton() const { return soundCarttonView.get(); }
    Engine::UILabel* TypeLabel() const { return labelType.get(); }
    Engine::UILabel* TitleLabel() const { return titleLabel.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Time, text and channel label: the part both templates fill alike. Returns the shown text.
    std::string FillBody(const Model::ChatLine& line, bool own);
    // A voice line shows its length, a text line up to the task notices its text in `textColor`.
    void ShowBody(const std::string& text, Engine::Color textColor);
    // The notice's feature; the other template also works out a function from the task.
    virtual void OpenNotice() = 0;
    void StopListening();
    void FillGuildJob(uint64_t sender);
    void FillServerGuildJob(uint64_t sender);
    // Binds the layout's parts; a copy made under a hidden tab is filled before it ever wakes.
    void Bind();
    bool m_bound = false;

    Model::ChatLine chatInfoTemp;
    std::vector<std::string> _strArr;
    Engine::Ref<Engine::UISprite> spriteIcon;
    Engine::Ref<Engine::UISprite> vipTagSprite;
    Engine::Ref<Engine::UILabel> levelLabel;
    // The sender's flag; a layout may leave it out.
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;
    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::UILabel> labelType;
    Engine::Ref<Engine::UILabel> labelTime;
    Engine::Ref<ChatItemView> chatItemView;
    Engine::Ref<Engine::SceneObject> soundContainer;
    Engine::Ref<Engine::UILabel> labelSoundTime;
    Engine::Ref<microphone::SoundCarttonView> soundCarttonView;
    bool m_listening = false;
    bool m_canAct = true;
};

}  // namespace Zel::Chat::View
