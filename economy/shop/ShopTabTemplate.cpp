/*
 * Drives one tab in either of two modes: SetData shows a shop and takes the dot from it,
 * SetShopTypeData shows a function and takes the dot from its group. Each mode has its own refresh
 * method, and both write the same label and sprite.
 */
#include "economy/shop/ShopTabTemplate.h"

#include "economy/shop/ShopProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"

namespace Zel::Shop::View {

using GameBase::Language::Language;

void ShopTabTemplate::Bind() {
    // Both Awake and the setters call this, so the flag keeps the lookups to a single run.
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder b(gameObject());
    titleLabel = b.TryGet<Engine::UILabel>("titleLabel");
    reminderSprite = gameObject()->Find("reminderSprite");
}

void ShopTabTemplate::SetData(std::shared_ptr<Model::ShopInfo> info) {
    Bind();
    _info = std::move(info);
    // Without a shop or its row the label keeps its earlier text, while the dot goes out.
    if (titleLabel && _info && _info->data)
        titleLabel->text(Language::GetLanguageById(_info->data->shopNameUIWordsID));
    RefreshReminder();
}

void ShopTabTemplate::RefreshReminder() {
    if (reminderSprite)
        reminderSprite->SetActive(_info && _info->ShowReminder());
}

void ShopTabTemplate::SetShopTypeData(Game::FunctionType type) {
    Bind();
    _type = type;
    if (titleLabel)
        if (auto row = Game::FunctionData::GetFunctionData(static_cast<uint32_t>(type)))
            titleLabel->text(Language::GetLanguageById(row->functionNameWordsId));
    // Reads _type, so it must follow the assignment above.
    LeftRefreshReminder();
}

void ShopTabTemplate::LeftRefreshReminder() {
    const Model::ShopProxy* shops = Model::ShopProxy::Instance();
    if (reminderSprite)
        reminderSprite->SetActive(shops && shops->CheckReminder(_type));
}

}  // namespace Zel::Shop::View
