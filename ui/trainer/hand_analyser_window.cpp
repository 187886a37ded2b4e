#include "ui/trainer/hand_analyser_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/card_names.h"
#include "core/dealer.h"
#include "ui/trainer/claimed_keys.h"
#include "ui/trainer/hand_analyser_grid.h"
#include "ui/trainer/hand_analyser_slots.h"
#include "ui/trainer/hold_table_model.h"
#include "ui/trainer/hold_table_view.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

using trainer_style::makeLabel;

namespace {

using Stage = HandAnalyserReport::Stage;

// The bet chooser's entry for bets that differ between the hands.
constexpr int kUnevenBets = 0;
constexpr int kVisibleHolds = 10;

bool evenBets(const HandBets& bets) {
    return bets[0] == bets[1] && bets[1] == bets[2];
}

QString handText(const std::array<int16_t, 5>& cards) {
    QStringList names;
    for (int16_t card : cards) {
        if (card != kEmptySlot)
            names << QString::fromStdString(cardName(card));
    }
    return names.join(' ');
}

QString statusText(const HandAnalyserReport& report) {
    switch (report.stage) {
        case Stage::picking: {
            const auto missing = std::ranges::count(report.cards, kEmptySlot);
            return QString("Pick %1 more card%2 from the deck, or type the hand.")
                .arg(missing)
                .arg(missing == 1 ? "" : "s");
        }
        case Stage::calculating:
            return "calculating";
        case Stage::unavailable:
            return "The analysis is not available.";
        case Stage::ready: {
            QString text = "Every hold of this hand, best first. Bets: " +
                           creditCountText(report.analysis.totalBet) + '.';
            if (report.analysis.playerHold >= 0)
                text += " The hold you played is highlighted.";
            return text;
        }
    }
    return {};
}

QStringList itemTexts(const QComboBox& chooser) {
    QStringList texts;
    for (int index = 0; index < chooser.count(); ++index)
        texts << chooser.itemText(index);
    return texts;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

HandAnalyserWindow::HandAnalyserWindow(QWidget* table, HandAnalysing analysing,
                                       const GameInfo& game)
    : QWidget(table) {
    trainer_style::makeTrainerWindow(this, "frmHandAnalyser", "Hand analyser",
                                     trainer_style::Focus::taken);
    m_shownCards.fill(kEmptySlot);
    // A window of study never plays the table: the table's keys, which act from every window, are
    // the typed hand's and the pages' here.
    claimKeys(this, {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_Return,
                     Qt::Key_Enter});

    m_pages = new QTabWidget(this);
    m_pages->setObjectName("pages");
    m_pages->setDocumentMode(true);
    m_pages->setStyleSheet(
        QString("QTabBar::tab { background: %1; color: %2; border: 1px solid %3; padding: 4px 16px;"
                " font-weight: bold; }"
                "QTabBar::tab:selected { background: %3; color: %4; }")
            .arg(trainer_style::kStripe.name(), trainer_style::kWhite.name(),
                 trainer_style::kGold.name(), trainer_style::kPanel.name()));
    QWidget* choosers = makeChoosers();
    m_pages->addTab(makeAnalysePage(), "Analyse");
    // A page that takes keys has them as soon as it shows, even when its tab was clicked.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (QWidget* page = m_pages->currentWidget(); page->focusPolicy() != Qt::NoFocus)
            page->setFocus();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->addWidget(choosers);
    m_note = makeLabel(this, "lblNote", trainer_style::font(12), trainer_style::kYellow, {});
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    layout->addWidget(m_pages, 1);

    m_analyser = std::make_unique<HandAnalyser>(static_cast<IHandAnalyserView&>(*this),
                                                std::move(analysing), game);
}

// The line loses the focus as the window goes, after the analyser: what it then reports is no
// longer the player's.
HandAnalyserWindow::~HandAnalyserWindow() {
    disconnect(m_typed, nullptr, this, nullptr);
}

QWidget* HandAnalyserWindow::makeChoosers() {
    auto* choosers = new QWidget(this);
    auto* row = new QHBoxLayout(choosers);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const auto caption = [choosers](const QString& text) {
        return makeLabel(choosers, "", trainer_style::font(13, true), trainer_style::kYellow, text);
    };
    m_game = new QComboBox(choosers);
    m_game->setObjectName("cmbGame");
    for (const GameInfo& game : kGames)
        m_game->addItem(QString::fromUtf8(game.name));
    m_table = new QComboBox(choosers);
    m_table->setObjectName("cmbTable");
    m_table->setMinimumContentsLength(14);
    m_bet = new QComboBox(choosers);
    m_bet->setObjectName("cmbBet");
    row->addWidget(caption("Game"));
    row->addWidget(m_game);
    row->addSpacing(6);
    row->addWidget(caption("Pay table"));
    row->addWidget(m_table, 1);
    row->addSpacing(6);
    row->addWidget(caption("Bet"));
    row->addWidget(m_bet);

    connect(m_game, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && index >= 0)
            m_analyser->chooseGame(kGames[static_cast<size_t>(index)]);
    });
    connect(m_table, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && index >= 0)
            m_analyser->chooseTable(static_cast<size_t>(index));
    });
    connect(m_bet, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int bet = m_bet->itemData(index).toInt();
        if (!m_showing && bet != kUnevenBets)
            m_analyser->chooseBet(bet);
    });
    return choosers;
}

QWidget* HandAnalyserWindow::makeAnalysePage() {
    auto* page = new QWidget(m_pages);
    page->setObjectName("analysePage");
    m_grid = new HandAnalyserGrid(page, [this](int16_t card) { m_analyser->pick(card); });
    m_grid->setObjectName("deck");
    m_slots = new HandAnalyserSlots(page, [this](size_t place) { m_analyser->giveBack(place); });
    m_slots->setObjectName("hand");

    m_typed = new QLineEdit(page);
    m_typed->setObjectName("edtHand");
    m_typed->setPlaceholderText("Type a hand: As Ks Qs Js Ts");
    m_typed->setClearButtonEnabled(true);
    connect(m_typed, &QLineEdit::textEdited, this,
            [this](const QString& text) { typed(text, Typing::underWay); });
    connect(m_typed, &QLineEdit::editingFinished, this,
            [this] { typed(m_typed->text(), Typing::finished); });
    m_typedProblem =
        makeLabel(page, "lblTypedProblem", trainer_style::font(12), trainer_style::kLoss, {});
    QPushButton* clear = makeButton(page, "btnClear", "Clear");
    connect(clear, &QPushButton::clicked, this, [this] { m_analyser->clear(); });
    QPushButton* deal = makeButton(page, "btnDeal", "Deal");
    deal->setToolTip("Five cards at random");
    connect(deal, &QPushButton::clicked, this, [this] { m_analyser->deal(); });

    auto* handColumn = new QVBoxLayout;
    handColumn->setSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_typed, 1);
    buttons->addWidget(clear);
    buttons->addWidget(deal);
    handColumn->addLayout(buttons);
    handColumn->addWidget(m_typedProblem);
    auto* handRow = new QHBoxLayout;
    handRow->setSpacing(12);
    handRow->addWidget(m_slots);
    handRow->addLayout(handColumn, 1);

    m_status = makeLabel(page, "lblStatus", trainer_style::font(13), trainer_style::kWhite, {});
    m_status->setWordWrap(true);
    m_model = new HoldTableModel(this);
    m_holds = makeHoldTable(page, m_model);
    m_holds->setFixedHeight(m_holds->horizontalHeader()->sizeHint().height() +
                            kVisibleHolds * m_holds->verticalHeader()->defaultSectionSize() +
                            2 * m_holds->frameWidth());

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    layout->addLayout(handRow);
    layout->addWidget(m_status);
    layout->addWidget(m_holds);
    layout->addStretch(1);
    return page;
}

void HandAnalyserWindow::addPage(QWidget* page, const QString& title) {
    m_pages->addTab(page, title);
}

void HandAnalyserWindow::showAnalysePage() {
    m_pages->setCurrentIndex(0);
}

void HandAnalyserWindow::followChoice(std::function<void(const StudyChoice&)> chosen) {
    m_chosen = std::move(chosen);
    m_toldChoice = m_analyser->choice();
    m_chosen(m_toldChoice);
}

void HandAnalyserWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_analyser->opened();
}

void HandAnalyserWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_analyser->closed();
}

void HandAnalyserWindow::showAnalyser(const HandAnalyserReport& report) {
    if (!report.game)
        return;
    m_showing = true;
    showChoosers(report);
    showCards(report);
    m_note->setText(QString::fromStdString(report.note));
    m_note->setVisible(!report.note.empty());
    m_status->setText(statusText(report));
    m_model->setReport(report.analysis);
    if (m_model->playerRow() >= 0)
        m_holds->scrollTo(m_model->index(m_model->playerRow(), 0));
    m_showing = false;
    tellChoice();
}

void HandAnalyserWindow::showChoosers(const HandAnalyserReport& report) {
    m_game->setCurrentIndex(static_cast<int>(gameIndex(*report.game)));
    QStringList tables;
    for (const std::string& name : report.tableNames)
        tables << QString::fromStdString(name);
    if (tables != itemTexts(*m_table)) {
        m_table->clear();
        m_table->addItems(tables);
    }
    m_table->setCurrentIndex(static_cast<int>(report.table));

    m_bet->clear();
    for (int bet = 1; bet <= kMaxBetPerHand; ++bet)
        m_bet->addItem(creditCountText(bet) + " a hand", bet);
    if (evenBets(report.bets)) {
        m_bet->setCurrentIndex(report.bets[0] - 1);
    } else {
        m_bet->addItem(QString("%1, %2 and %3 credits")
                           .arg(report.bets[0])
                           .arg(report.bets[1])
                           .arg(report.bets[2]),
                       kUnevenBets);
        m_bet->setCurrentIndex(m_bet->count() - 1);
    }
}

void HandAnalyserWindow::showCards(const HandAnalyserReport& report) {
    m_grid->showDeck(*report.game, report.cards);
    m_slots->showCards(*report.game, report.cards);
    // The player's text stays as typed; cards changed another way are written out in its place.
    if (!m_typing && report.cards != m_shownCards) {
        m_typed->setText(handText(report.cards));
        showTyped({});
    }
    m_shownCards = report.cards;
}

void HandAnalyserWindow::typed(const QString& text, Typing typing) {
    m_typing = true;
    const std::optional<std::string> problem = m_analyser->type(text.toStdString(), typing);
    m_typing = false;
    showTyped(problem ? QString::fromStdString(*problem) : QString());
}

void HandAnalyserWindow::showTyped(const QString& problem) {
    m_typedProblem->setText(problem);
    m_typed->setStyleSheet(
        problem.isEmpty()
            ? QString()
            : QString("QLineEdit { border: 2px solid %1; }").arg(trainer_style::kLoss.name()));
    m_typed->setToolTip(problem);
}

void HandAnalyserWindow::tellChoice() {
    if (!m_chosen)
        return;
    StudyChoice choice = m_analyser->choice();
    if (choice == m_toldChoice)
        return;
    m_toldChoice = std::move(choice);
    m_chosen(m_toldChoice);
}
