#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>

#include "analysis/table_pricer.h"
#include "control/trainer/pay_table_editor.h"

class PayTableFileWorker;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// What the pay-table editor works with: the saved tables, the folder new ones are saved in, the
// game's choice of table (null while the game offers none) and the pricing its worker runs.
struct PayTableEditing {
    PayTableShelf& shelf;
    std::filesystem::path folder;
    IPayTableChoice* choice;
    PricingSteps steps;
};

// The pay-table editor's window: the game and the starting point, a spin box per row of the pay
// table and one for the royal at five credits, the bet, the exact return of the draft with the
// standard table's beside it and the final hands behind it, the draft's problem, and the name with
// the file and play actions. A window of its own beside the table that does not block it; the
// return follows every keystroke without the window ever waiting for it. User-interface thread
// only.
class PayTableDialog : public QWidget, private IPayTableEditorView {
public:
    // editing must outlive the window.
    PayTableDialog(QWidget* table, PayTableEditing editing);
    ~PayTableDialog() override;

    // Shows the editor on the game, where the player left it or on the table the game plays by.
    void openOn(const GameInfo& game);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showEditor(const PayTableEditorReport& report) override;
    bool askYesNo(std::string_view question) override;
    void showMessage(std::string_view text) override;

    void makeRows(QWidget* parent);
    void showRows(const PayTableEditorReport& report);
    void showReturn(const PayTableEditorReport& report);
    void showFinalHands(const PayTableEditorReport& report);
    void showActions(const PayTableEditorReport& report);

    QComboBox* m_game;
    QComboBox* m_start;
    std::array<QLabel*, kMaxPayRows> m_rowNames{};
    std::array<QSpinBox*, kMaxPayRows> m_amounts{};
    QCheckBox* m_royalBonus;
    QSpinBox* m_royalAtFive;
    QComboBox* m_bet;
    QLabel* m_return;
    QLabel* m_standard;
    QLabel* m_problem;
    QTableWidget* m_finalHands;
    QLineEdit* m_name;
    QLabel* m_nameProblem;
    QLabel* m_inPlay;
    QPushButton* m_save;
    QPushButton* m_rename;
    QPushButton* m_delete;
    QPushButton* m_playThis;
    QPushButton* m_playStandard;
    bool m_showing = false;  // the report is being shown: the widgets' signals are not the player's

    // Last: they go first, the editor before the workers that report to it.
    std::unique_ptr<TablePricer> m_pricer;
    std::unique_ptr<PayTableFileWorker> m_files;
    std::unique_ptr<PayTableEditor> m_editor;
};
