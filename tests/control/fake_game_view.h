#pragma once

// A main window without widgets: it keeps what the screen would show, so tests can look at it.
// It starts in the window's design-time state.

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "control/game_view.h"
#include "control/reset_balance_dialog.h"

// What the player does in one opening of the balance reset dialog, step by step.
struct DialogStep {
    enum Kind { kOk, kCancel, kCloseBox } kind;
    std::string text;  // the entry, for kOk
};

class FakeGameView : public IGameView {
public:
    static constexpr int16_t kBack = -100;       // a card place showing the card back
    static constexpr int16_t kNoPicture = -101;  // a card place as designed, empty

    MissingFile loadButtonPictures() override {
        return missingOf({"buttons/2sAndJokers.gif", "buttons/holdbutton-disabled.gif"});
    }
    MissingFile loadCardBack(std::string_view picture) override {
        return missingOf({std::string(picture)});
    }
    MissingFile initCardImages() override { return missingOf({"Cards/3s.gif", "Cards/16j.gif"}); }
    void fillSoundList(std::span<const std::string_view> entries) override {
        soundList.assign(entries.begin(), entries.end());
    }
    void selectSoundLevel(int16_t index) override { selectedSoundLevel = index; }

    void showCardBacks() override {
        for (auto& row : rows)
            row.fill(kBack);
    }
    void showDealtCards(Cards hand1, std::chrono::milliseconds pause) override {
        calls.emplace_back("showDealtCards");
        std::copy(hand1.begin(), hand1.end(), rows[0].begin());
        std::copy(hand1.begin(), hand1.end(), dealt.begin());
        pauses += pause * kHandSize;
    }
    void showDrawnCards(const std::array<Cards, 3>& hands, const HoldFlags& discard,
                        const HandBets& bets, std::chrono::milliseconds pause) override {
        calls.emplace_back("showDrawnCards");
        for (size_t hand = 0; hand < hands.size(); ++hand) {
            std::copy(hands[hand].begin(), hands[hand].end(), drawn[hand].begin());
            if (hand > 0 && bets[hand] <= 0)
                continue;
            for (int position = 0; position < kHandSize; ++position) {
                if (!discard[position])
                    continue;
                rows[hand][position] = hands[hand][position];
                pauses += pause;
            }
        }
    }
    void showHeld(int position, int16_t card, const HandBets& bets) override {
        markers[position] = true;
        for (size_t hand = 1; hand < rows.size(); ++hand) {
            if (bets[hand] > 0)
                rows[hand][position] = card;
        }
    }
    void showReleased(int position, const HandBets& bets) override {
        markers[position] = false;
        for (size_t hand = 1; hand < rows.size(); ++hand) {
            if (bets[hand] > 0)
                rows[hand][position] = kBack;
        }
    }
    void enableHoldButtons() override { holdButtonsEnabled = true; }
    void disableHoldButtons() override { holdButtonsEnabled = false; }
    void hideHoldMarkers() override { markers.fill(false); }
    MissingFile reloadDeuces() override {
        calls.emplace_back("reloadDeuces");
        return std::nullopt;
    }

    MissingFile showResultBanner(int hand, std::string_view picture) override {
        if (MissingFile missing = missingOf({std::string(picture)}))
            return missing;
        banners[hand] = picture;
        return std::nullopt;
    }
    void hideResultBanners() override { banners.fill(""); }

    MissingFile showPayTable(std::string_view picture) override {
        calls.emplace_back("showPayTable");
        customPayTable.reset();
        if (MissingFile missing = missingOf({std::string(picture)}))
            return missing;
        payTable = picture;
        return std::nullopt;
    }
    void showCustomPayTable(const PayTable& table, int16_t bet) override {
        calls.emplace_back("showCustomPayTable");
        payTable.clear();
        customPayTable = CustomPayTable{table, bet};
    }
    void enableGameButtons() override { gameButtonsEnabled = true; }
    void disableGameButtons() override { gameButtonsEnabled = false; }

    void setCaption(Caption caption, std::string_view text) override {
        captions[static_cast<size_t>(caption)] = text;
    }
    void setEnabled(CommandButton button, bool enabled) override {
        buttons[static_cast<size_t>(button)] = enabled;
    }
    void repaintWindow() override { ++repaints; }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    // Plays the next steps of dialogScript until the dialog closes; an exhausted script cancels.
    void showResetBalanceDialog(cResetBalanceDialog& dialog) override {
        ++resetDialogsShown;
        for (;;) {
            DialogStep step{DialogStep::kCancel, ""};
            if (!dialogScript.empty()) {
                step = dialogScript.front();
                dialogScript.pop_front();
            }
            if (step.kind == DialogStep::kCloseBox)
                return;
            if (step.kind == DialogStep::kCancel) {
                dialog.cmdCancel_Click();
                return;
            }
            const cResetBalanceDialog::Reply reply = dialog.cmdOK_Click(step.text);
            messages.insert(messages.end(), reply.messages.begin(), reply.messages.end());
            if (reply.close)
                return;
        }
    }
    void showAboutDialog() override { ++aboutDialogsShown; }
    void closeWindow() override { ++closes; }

    const std::string& caption(Caption which) const { return captions[static_cast<size_t>(which)]; }
    bool enabled(CommandButton button) const { return buttons[static_cast<size_t>(button)]; }

    std::set<std::string> missing;  // pictures that cannot be loaded
    std::deque<DialogStep> dialogScript;

    std::array<std::array<int16_t, kHandSize>, 3> rows = designRows();
    std::array<int16_t, kHandSize> dealt{};                 // the last cards dealt into hand 1
    std::array<std::array<int16_t, kHandSize>, 3> drawn{};  // every hand after the last draw
    std::array<bool, kHandSize> markers{};
    std::array<std::string, 3> banners{};  // picture over each hand; empty when hidden
    std::string payTable;  // the picture file shown; empty while a custom table is shown
    struct CustomPayTable {
        PayTable table;
        int16_t bet;
    };
    std::optional<CustomPayTable> customPayTable;  // the custom table shown, if any
    std::vector<std::string> soundList;
    int16_t selectedSoundLevel = -1;
    bool holdButtonsEnabled = true;
    bool gameButtonsEnabled = true;
    std::vector<std::string> messages;
    std::vector<std::string> calls;  // the order of some calls, where it matters
    std::chrono::milliseconds pauses{0};
    int repaints = 0;
    int resetDialogsShown = 0;
    int aboutDialogsShown = 0;
    int closes = 0;

private:
    static std::array<std::array<int16_t, kHandSize>, 3> designRows() {
        std::array<std::array<int16_t, kHandSize>, 3> rows{};
        for (auto& row : rows)
            row.fill(kNoPicture);
        return rows;
    }

    MissingFile missingOf(std::initializer_list<std::string> pictures) const {
        for (const std::string& picture : pictures) {
            if (missing.contains(picture))
                return picture;
        }
        return std::nullopt;
    }

    std::array<std::string, 7> captions{"0000", " - ", "0", "0", "0", "0", "Speed >>>"};
    std::array<bool, 4> buttons{true, true, true, true};
};
