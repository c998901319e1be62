/*
 * Shows one reward either as an icon or as a player title and answers presses with tips. SetData
 * chooses the layout, keeps a copy of the reward for OnPress and hides the quality frame, so
 * ShowEquipSuitEffect has to be called after it. The node references come from Bind, which Awake
 * and SetData both call, so a cell can be filled before it wakes.
 */
#include "items/rewards/templateAward.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/log/MDebug.h"
#include "game/ResTipsType.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "items/tips/ResSystemTips.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::GetAward::View {

using GameBase::MDebug;

// Being thread_local, the hook exists once per thread: installed on one thread, it is still empty
// on the others.
thread_local std::function<void(Engine::UISprite*, Engine::UILabel*, uint32_t)>
    templateAward::drawPlayerTitle;

void templateAward::Awake() {
    Bind();
}

// Copies of the prototype wake again; the references are found by name in the copy each time.
void templateAward::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder parts(o);
    spriteIconRoot = o->Find("commonItemNode/spriteIconRoot");
    commonItemNode = o->Find("commonItemNode");
    playerTitleNode = o->Find("playerTitleNode");
    spPlayerTitleBg = parts.TryGet<Engine::UISprite>("playerTitleNode/spPlayerTitleBg");
    lbPlayerTitle = parts.TryGet<Engine::UILabel>("playerTitleNode/lbPlayerTitle");
    uiEffectGO = o->Find("uiEffectGO");
    if (Engine::SceneObject* frame = o->Find("effect"))
        effect = frame->GetComponent<EquipNew::View::EquipNewSuitEffect>();
}

void templateAward::SetData(const Game::GameResData& res) {
    Bind();
    tempResData = res;
    const bool title = res.eGameResType == Game::EGameResType::TITLE;
    if (commonItemNode)
        commonItemNode->SetActive(!title);
    if (playerTitleNode)
        playerTitleNode->SetActive(title);
    if (title) {
        // Without the hook the title layout stays visible undrawn, and the warning names the title
        // id, which titles carry in subId.
        if (drawPlayerTitle)
            drawPlayerTitle(spPlayerTitleBg.get(), lbPlayerTitle.get(), res.subId);
        else
            MDebug::LogWarning("reward cell: title " + std::to_string(res.subId) +
                               " shown without its picture");
    } else {
        // Created on the first reward that is not a title and reused afterwards, so a cell that
        // only shows titles never builds an icon.
        if (!bigView && spriteIconRoot) {
            bigView = UI::GameResUtil::GetBaseResBigView(spriteIconRoot.get(), true);
            if (bigView) {
                bigView->isShowName = true;
                bigView->isShowCount = true;
            }
        }
        if (bigView)
            bigView->GameResData(res);
    }
    // A cell may be filled again, and the frame of an earlier equipment reward must not stay on
    // the new one.
    if (effect)
        effect->gameObject()->SetActive(false);
}

void templateAward::ShowUIEffect(bool show) {
    if (!uiEffectGO)
        return;
    if (!show) {
        uiEffectGO->SetActive(false);
        return;
    }
    if (m_effectAdded)
        return;
    m_effectAdded = true;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->AddEffect(uiEffectGO.get(), UI_EFFECT, ownerView.get(), true);
}

void templateAward::ShowEquipSuitEffect(uint32_t quality) {
    if (!effect)
        return;
    // Undoes the hiding in SetData before the frame is asked to show the quality.
    effect->gameObject()->SetActive(true);
    effect->Show(quality);
}

void templateAward::OnPress(bool pressed) {
    if (pressed) {
        ResSystemTips::ResSystemTips::ShowResTips(tempResData, Game::ResTipsType::Normal, std::nullopt);
    } else if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        // Closes the tips by path, whichever reward opened them.
        ui->Close(TIPS_VIEW);
    }
}

}  // namespace Zel::GetAward::View
