/*
 * Draws one resource line in two modes that share the stored record. SetCoinType ties the count to
 * the player's holdings, and RefreshCount reads them again; SetGameResType shows a given record
 * with a fixed count and ends that tie.
 */
#include "ui/component/CommonCoinUI.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

using GameBase::Language::Language;

void CommonCoinUI::Awake() {
    Bind();
}

void CommonCoinUI::Bind() {
    Engine::UIBinder parts(gameObject());
    // Only empty references are looked up, so repeated calls keep the parts already found.
    if (!lbCoinCount)
        lbCoinCount = parts.TryGet<Engine::UILabel>("count");
    if (!lbCoinName)
        lbCoinName = parts.TryGet<Engine::UILabel>("name");
    if (!spCoin)
        spCoin = parts.TryGet<Engine::UISprite>("icon");
}

void CommonCoinUI::SetCoinType(Game::EBaseResType type) {
    Bind();
    // The record's count of 0 is never shown here; the record serves as the key for reading the
    // owned amount.
    m_res = Game::GameResData(Game::EGameResType::RES, static_cast<uint32_t>(type), 0);
    m_followsPlayer = true;
    if (lbCoinName)
        lbCoinName->text(GameResUtil::GetBaseResName(type));
    if (spCoin)
        spCoin->spriteName(GameResUtil::GetBaseResIcon(type));
    RefreshCount();
}

void CommonCoinUI::RefreshCount() {
    Bind();
    // A line filled by SetGameResType keeps its count, since that amount is not the player's.
    if (!m_followsPlayer || !lbCoinCount)
        return;
    lbCoinCount->text(UIUtil::ParseResCount(GameResUtil::GetGameResCount(m_res)));
}

void CommonCoinUI::SetGameResType(const Game::GameResData& res, uint32_t nameWordId, int64_t count,
                                  bool replaceName) {
    Bind();
    m_res = res;
    m_followsPlayer = false;
    const std::string name = GameResUtil::GetGameResName(res);
    if (lbCoinName) {
        if (nameWordId == 0)
            lbCoinName->text(name);
        else if (replaceName)
            lbCoinName->text(Language::GetLanguageById(nameWordId));
        else
            lbCoinName->text(Language::GetLanguageById(nameWordId, name));
    }
    if (spCoin) {
        if (UIMgr* ui = UIMgr::Instance()) {
            if (auto atlas = ui->GetAtlas(GameResUtil::GetGameResAtlas(res)))
                spCoin->atlas(atlas);
        }
        spCoin->spriteName(GameResUtil::GetGameResIcon(res));
    }
    // With a record count of 500, a count of -1 shows 500, while 0 shows 0.
    const uint64_t shown = count < 0 ? res.count : static_cast<uint64_t>(count);
    if (lbCoinCount)
        lbCoinCount->text(UIUtil::ParseResCount(shown));
}

}  // namespace Zel::UI
