/*
 * Builds a short list of tappable phrases for a chat input and keeps its last row in step with the
 * last message sent. Awake() finds and hides the row template, and init(), which may be called on
 * each opening, clones it only once. The last message sits in one string shared by the views on a
 * thread, so a list built later still shows it.
 */
#include "social/chat/ChatQuickView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "social/chat/ChatKeyData.h"

namespace Zel {

using GameBase::Language::Language;

std::string& ChatQuickView::lastMsg() {
    static thread_local std::string last;
    return last;
}

void ChatQuickView::Awake() {
    oneMsg = gameObject()->Find("oneMsg");
    if (oneMsg)
        oneMsg->SetActive(false);
}

Engine::SceneObject* ChatQuickView::Row(int index) const {
    if (!container || index < 0 || index >= container->childCount())
        return nullptr;
    return container->GetChild(index);
}

void ChatQuickView::init() {
    if (!container)
        container = gameObject()->Find("container");
    if (!container || !oneMsg)
        return;
    if (container->childCount() > 0)
        return;
    for (int i = 0; i < RowCount; ++i) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(oneMsg.get(), container.get());
        row->SetActive(true);
        row->localScale({1, 1, 1});
        // Rows are 33 units apart starting at -4, so rows 0, 1 and 4 sit at y -4, -37 and -136.
        row->localPosition({0, -33.0f * static_cast<float>(i) - 4, 0});
        auto* label =
            row->Find("Label_msg") ? row->Find("Label_msg")->GetComponent<Engine::UILabel>() : nullptr;
        if (label)
            if (auto phrase = Chat::Model::ChatKeyData::GetItemData(FirstPhrase + static_cast<uint32_t>(i)))
                label->text(Language::GetLanguageById(phrase->wordsid));
        if (auto* button = row->GetComponent<Engine::UIButton>()) {
            Engine::Ref<Engine::SceneObject> target(row);
            button->onClick.Add(row, [this, target] {
                if (target)
                    click_one_msg(target.get());
            });
        }
        if (i == 3 && label)
            _ranMsg = label->text();
        if (i == 4)
            lb_last = label;
    }
    updateLastMsg(lastMsg());
}

void ChatQuickView::updateLastMsg(const std::string& str) {
    if (str.empty())
        return;
    // Stored even before the rows exist, since init() applies it later; in that call str is this
    // same string, and self-assignment leaves it unchanged.
    lastMsg() = str;
    if (lb_last)
        lb_last->text(str);
}

void ChatQuickView::click_one_msg(Engine::SceneObject* row) {
    if (!row)
        return;
    Engine::SceneObject* labelObject = row->Find("Label_msg");
    auto* label = labelObject ? labelObject->GetComponent<Engine::UILabel>() : nullptr;
    // Replaces whatever was typed rather than appending to it.
    if (lb_input && label)
        lb_input->value(label->text());
    gameObject()->SetActive(false);
}

}  // namespace Zel
