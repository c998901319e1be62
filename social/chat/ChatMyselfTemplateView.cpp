/*
 * Fills a chat row for a line the player sent and opens the feature behind a task notice. Photo,
 * VIP tag, level and flag come from the local player's data rather than from the message, so they
 * show the values at the time of filling. The time, channel label and body are left to the base
 * class, whose FillBody has to run before ShowBody.
 */
#include "social/chat/ChatMyselfTemplateView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/EChatType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/chat/ChatItemView.h"
#include "social/chat/NoticeNewData.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Chat::View {

using Game::EChatSubType;

void ChatMyselfTemplateView::SetData(const Model::ChatLine& chatInfo, const std::string& titleStr) {
    if (!chatInfo)
        return;
    Bind();
    chatInfoTemp = chatInfo;
    if (titleLabel)
        titleLabel->text(titleStr.empty() ? chatInfo->srcname() : titleStr);
    if (chatItemView)
        chatItemView->gameObject()->localPosition({-400, -25, 0});
    if (chatInfo->chattype() == static_cast<uint32_t>(Game::EChatType::World))
        if (Engine::SceneObject* nameButton = gameObject()->Find("Btn_Name"))
            nameButton->SetActive(false);
    // Without player data these parts keep what the layout or the last fill gave them, and the
    // body below is still filled.
    if (const Game::GameProxy* game = Game::GameProxy::Instance(); game && game->playerInfo()) {
        const Game::PlayerInfo* me = game->playerInfo();
        if (spriteIcon)
            UI::UIUtil::SetHeroPhoto(spriteIcon.get(), me->GetBaseRes(Game::EBaseResType::AvatarId));
        if (vipTagSprite)
            vipTagSprite->gameObject()->SetActive(me->GetBaseRes(Game::EBaseResType::VipLevel) != 0);
        if (levelLabel)
            levelLabel->text(std::to_string(me->GetBaseRes(Game::EBaseResType::Level)));
        if (nationalSprite)
            nationalSprite->setInfo(me->nationalID, true);
    }
    const std::string text = FillBody(chatInfo, true);
    ShowBody(text, Rgb(80, 37, 7));
}

// Goes from the stored line to its notice and from there to the table row that names the feature.
// A missing link in that chain, or a Functionid of 0, opens nothing.
void ChatMyselfTemplateView::OpenNotice() {
    Model::ChatProxy* chat = Model::ChatProxy::Instance();
    const auto* notice = chat ? chat->GetNoticeTaskByChatInfo(chatInfoTemp) : nullptr;
    if (!notice)
        return;
    auto row = Model::NoticeNewData::GetItemData(notice->noticeid());
    if (row && row->Functionid != 0)
        if (auto* game = Game::GameProxy::Instance())
            game->OpenFunctionWindow(static_cast<Game::FunctionType>(row->Functionid), 0);
}

}  // namespace Zel::Chat::View
