/*
 * Lets the player pick one of four flag backgrounds, with the choice kept in ServerGuildProxy. A
 * click writes to the proxy at once, while _BGid holds the value to return to. Both ways out run
 * through ClickClose, which writes _BGid back, so confirming only has to update _BGid first.
 * Background numbers start at 1 and list indices at 0.
 */
#include "crossserver/serverguild/ServerGuildChooseFlagBG.h"

#include "crossserver/serverguild/ServerGuildProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuild::View {

using GameBase::Language::Language;
using Model::ServerGuildProxy;

void ServerGuildChooseFlagBG::Awake() {
    Engine::UIBinder parts(gameObject());
    m_goCore = gameObject()->Find("core");
    titleLabel = parts.TryGet<Engine::UILabel>("core/titleLabel");
    confirmLabel = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    // For i = 2 this binds "core/bgs/bg2" and the message "ClickBG2" and stores the parts at index
    // 1. A missing part is still stored, as an empty reference, so the lists stay aligned.
    for (size_t i = 1; i <= BackgroundCount; ++i) {
        const std::string bg = "core/bgs/bg" + std::to_string(i);
        bgList.emplace_back(parts.TryGet<Engine::UISprite>(bg));
        flagList.emplace_back(parts.TryGet<Engine::UISprite>(bg + "/flag"));
        flagNameList.emplace_back(parts.TryGet<Engine::UILabel>(bg + "/flag/lb"));
        gouList.emplace_back(gameObject()->Find(bg + "/gou"));
        RegisterMessage("ClickBG" + std::to_string(i),
                        [this, i](const Engine::MessageArg&) { ClickChooseBGBtn(static_cast<uint32_t>(i)); });
    }
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ServerGuildChooseFlagBG::Start() {
    ServerGuildProxy* p = ServerGuildProxy::Instance();
    if (!p)
        return;
    if (titleLabel)
        titleLabel->text(Language::GetLanguageById(19383017));
    if (m_goCore)
        UI::UIUtil::PlayOpenViewAni(m_goCore.get(), UI::UIUtil::EViewAniType::NormalView);
    // 0 stands for no choice yet and becomes the first background, before _BGid takes its copy.
    if (p->_currentFlagBGID == 0)
        p->_currentFlagBGID = 1;
    _BGid = p->_currentFlagBGID;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    for (size_t i = 0; i < bgList.size(); ++i)
        if (bgList[i]) {
            if (ui)
                bgList[i]->atlas(ui->GetAtlas("guild_buttons"));
            bgList[i]->spriteName("juntuan_jisi_" + std::to_string(i + 1));
        }
    // Unlike the background, the default photo is used for display only and is not written to the
    // proxy.
    const uint32_t photo = p->_currentFlagPhotoID != 0 ? p->_currentFlagPhotoID : 1;
    for (const auto& flag : flagList)
        if (flag)
            flag->spriteName("flag_serverguild_" + std::to_string(photo));
    for (const auto& lb : flagNameList)
        if (lb)
            lb->text(p->_currentFlagName);
    ShowChoice(p->_currentFlagBGID);
    if (confirmLabel)
        confirmLabel->text(Language::GetLanguageById(19383065));
}

void ServerGuildChooseFlagBG::ShowChoice(uint32_t n) {
    for (size_t i = 0; i < gouList.size(); ++i)
        if (gouList[i])
            gouList[i]->SetActive(i + 1 == n);
}

void ServerGuildChooseFlagBG::ClickChooseBGBtn(uint32_t n) {
    ServerGuildProxy* p = ServerGuildProxy::Instance();
    // A repeated click on the current background changes nothing, and numbers outside 1 to the
    // list's size are ignored.
    if (!p || n == p->_currentFlagBGID || n == 0 || n > gouList.size())
        return;
    p->_currentFlagBGID = n;
    ShowChoice(n);
}

// Opened at 1 with 3 picked, the proxy holds 3 and _BGid 1. Confirming sets _BGid to 3, so
// ClickClose writes 3; closing directly writes 1 and the pick is undone.
void ServerGuildChooseFlagBG::ClickConfirm() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance())
        _BGid = p->_currentFlagBGID;
    ClickClose();
}

void ServerGuildChooseFlagBG::ClickClose() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance())
        p->_currentFlagBGID = _BGid;
    // The window is not closed here: the animation is given the message name "RealClose", which
    // Awake ties to the method that does it.
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildChooseFlagBG::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::ServerGuild::View
