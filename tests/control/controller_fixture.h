#pragma once

// A controller wired to a fake window, an in-memory store and a recording sound manager.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "control/game_controller.h"
#include "tests/control/fake_game_view.h"
#include "tests/control/fake_settings_store.h"
#include "tests/control/fake_sound_manager.h"

// The three states of the table and the buttons each one enables.
enum class TableState { kNoBet, kBetting, kAwaitingDraw };

inline ::testing::AssertionResult isInState(const FakeGameView& view, TableState state) {
    const bool betting = state == TableState::kBetting;
    const bool awaiting = state == TableState::kAwaitingDraw;
    const std::array<std::pair<const char*, bool>, 6> expected{{
        {"Deal", betting || awaiting},
        {"Bet One", !awaiting},
        {"Max Bet", !awaiting},
        {"Cash Out", !awaiting},
        {"HOLD buttons", awaiting},
        {"game buttons", !awaiting},
    }};
    const std::array<bool, 6> actual{
        view.enabled(CommandButton::cmdDeal),
        view.enabled(CommandButton::cmdBetOne),
        view.enabled(CommandButton::cmdMaxBet),
        view.enabled(CommandButton::cmdCashOut),
        view.holdButtonsEnabled,
        view.gameButtonsEnabled,
    };
    std::string wrong;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (actual[i] != expected[i].second) {
            wrong += std::string(expected[i].first) + (actual[i] ? " enabled; " : " disabled; ");
        }
    }
    if (wrong.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong;
}

class ControllerTest : public ::testing::Test {
protected:
    // Starts the game with this stored balance (nothing: the key is absent).
    void start(std::optional<std::string_view> storedBalance = std::nullopt) {
        if (storedBalance)
            store.setBalance(*storedBalance);
        ASSERT_TRUE(controller.Form_Load());
    }

    void betOne(int times) {
        for (int i = 0; i < times; ++i)
            controller.cmdBetOne_Click();
    }

    std::string credits() const { return view.caption(Caption::lblCredits); }

    FakeGameView view;
    FakeSettingsStore store;
    SoundLog sounds;
    cGameController controller{view, store,
                               [this] { return std::make_unique<FakeSoundManager>(sounds); }};
};
