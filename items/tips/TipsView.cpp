#include "items/tips/TipsView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "items/model/ItemProxy.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Tips::View {

void TipsView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_goCore = gameObject()->Find("core");
    labelName = parts.TryGet<Engine::UILabel>("core/labelName");
    labelCount = parts.TryGet<Engine::UILabel>("core/labelCount");
}

void TipsView::SetTips(const Item::Model::ItemData& item, Engine::SceneObject* anchor) {
    m_eType = Game::ETipsType::Item;
    m_tranTipsPos = anchor;
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    m_ItemInfo = items ? items->GetItemInfo(item.itemId) : nullptr;
    if (!m_ItemInfo)
        m_ItemInfo = std::make_shared<Item::Model::ItemInfo>(item.itemId, 0);
}

void TipsView::SetTips(const Game::GameResData& res, Engine::SceneObject* anchor) {
    m_eType = Game::ETipsType::Res;
    m_tranTipsPos = anchor;
    m_gameResData = res;
}

void TipsView::Start() {
    if (m_eType == Game::ETipsType::Item && m_ItemInfo) {
        if (labelName)
            labelName->text(m_ItemInfo->GetItemName());
        if (labelCount)
            labelCount->text(std::to_string(m_ItemInfo->m_uiCount));
    } else if (m_eType == Game::ETipsType::Res && m_gameResData) {
        if (labelName)
            labelName->text(UI::GameResUtil::GetGameResName(*m_gameResData));
        if (labelCount)
            labelCount->text(std::to_string(UI::GameResUtil::GetGameResCount(*m_gameResData)));
    }
}

void TipsView::CloseTips() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Tips::View
