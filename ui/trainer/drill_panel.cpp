#include "ui/trainer/drill_panel.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/post_to.h"
#include "ui/trainer/claimed_keys.h"
#include "ui/trainer/drill_panel_cards.h"
#include "ui/trainer/hold_cell_delegate.h"
#include "ui/trainer/hold_table_model.h"
#include "ui/trainer/hold_table_view.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

using trainer_style::makeLabel;

namespace {

using Stage = cDrill::Stage;

QString scoreText(const DrillScore& score) {
    return QString("Hands %1 · correct %2 · cost %3 credits")
        .arg(score.hands)
        .arg(score.correct)
        .arg(creditsText(score.cost));
}

}  // namespace

DrillPanel::DrillPanel(QWidget* parent, cDrill::MistakeLog mistakes, RandomWords random)
    : QWidget(parent), m_drill(postTo(this), std::move(random), std::move(mistakes)) {
    setObjectName("drillPanel");
    setFocusPolicy(Qt::StrongFocus);
    claimKeys(this, {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_Return,
                     Qt::Key_Enter});

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(makeLabel(this, "lblSource", trainer_style::font(13, true),
                                   trainer_style::kYellow, "Hands:"));
    m_sources = new QButtonGroup(this);
    const struct {
        DrillSource source;
        const char* name;
        const char* text;
    } sources[] = {{DrillSource::mistakes, "optMistakes", "My mistakes"},
                   {DrillSource::closeCalls, "optCloseCalls", "Close calls"},
                   {DrillSource::random, "optRandom", "Random"}};
    for (const auto& source : sources) {
        auto* button = new QRadioButton(source.text, this);
        button->setObjectName(source.name);
        button->setFocusPolicy(Qt::ClickFocus);
        button->setFont(trainer_style::font(13));
        QPalette palette = button->palette();
        palette.setColor(QPalette::WindowText, trainer_style::kWhite);
        button->setPalette(palette);
        button->setChecked(source.source == m_drill.source());
        m_sources->addButton(button, static_cast<int>(source.source));
        sourceRow->addWidget(button);
    }
    m_margin = new QDoubleSpinBox(this);
    m_margin->setObjectName("spnMargin");
    m_margin->setDecimals(4);
    m_margin->setRange(cDrill::kMinMargin, cDrill::kMaxMargin);
    m_margin->setSingleStep(0.01);
    m_margin->setValue(m_drill.closeCallMargin());
    m_margin->setKeyboardTracking(false);
    m_margin->setToolTip(
        "A close call's best hold is worth less than this more than the next best, per credit");
    sourceRow->addWidget(
        makeLabel(this, "lblMargin", trainer_style::font(13), trainer_style::kWhite, "within"));
    sourceRow->addWidget(m_margin);
    sourceRow->addWidget(makeLabel(this, "lblMarginUnit", trainer_style::font(13),
                                   trainer_style::kWhite, "credits per credit"));
    sourceRow->addStretch(1);

    m_status = makeLabel(this, "lblStatus", trainer_style::font(13), trainer_style::kWhite, {});
    m_status->setWordWrap(true);
    m_cards = new DrillPanelCards(this, [this](int position) { m_drill.toggleHold(position); });
    m_cards->setObjectName("cards");

    m_check = new QPushButton("Check", this);
    m_check->setObjectName("cmdCheck");
    m_next = new QPushButton("Next", this);
    m_next->setObjectName("cmdNext");
    for (QPushButton* button : {m_check, m_next}) {
        button->setFocusPolicy(Qt::NoFocus);
        // Check is off between Check and Next: the button says so.
        button->setStyleSheet(QString("QPushButton:disabled { color: %1; border-color: %1; }")
                                  .arg(trainer_style::kStripe.lighter(220).name()));
    }
    m_score =
        makeLabel(this, "lblScore", trainer_style::font(13, true), trainer_style::kYellow, {});
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_check);
    buttonRow->addWidget(m_next);
    buttonRow->addSpacing(16);
    buttonRow->addWidget(m_score, 1);

    m_verdict =
        makeLabel(this, "lblVerdict", trainer_style::font(14, true), trainer_style::kWhite, {});
    m_verdict->setWordWrap(true);
    m_model = new HoldTableModel(this);
    m_table = makeHoldTable(this, m_model);

    auto* layout = new QVBoxLayout(this);
    // No side margins: the page is as wide as the hold table, like the analyser's own page.
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(8);
    layout->addLayout(sourceRow);
    layout->addWidget(m_status);
    layout->addWidget(m_cards, 0, Qt::AlignHCenter);
    layout->addLayout(buttonRow);
    layout->addWidget(m_verdict);
    layout->addWidget(m_table, 1);
    // Holds up the page's top while the table is hidden.
    layout->addStretch(0);
    m_layout = layout;

    connect(m_sources, &QButtonGroup::idClicked, this,
            [this](int id) { m_drill.setSource(static_cast<DrillSource>(id)); });
    connect(m_margin, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { m_drill.setCloseCallMargin(value); });
    connect(m_check, &QPushButton::clicked, this, [this] { m_drill.check(); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_drill.next(); });
    m_drill.setListener([this] { showDrill(); });
    showDrill();
}

void DrillPanel::setGame(const PayTable& table, const HandBets& bets,
                         std::shared_ptr<const GameTables> tables) {
    m_drill.setGame(table, bets, std::move(tables));
}

void DrillPanel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_5) {
        m_drill.toggleHold(key - Qt::Key_1);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter checks the hold, and once it is checked deals the next hand.
        if (m_drill.stage() == Stage::checked)
            m_drill.next();
        else
            m_drill.check();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void DrillPanel::showDrill() {
    const std::optional<StudyHand>& hand = m_drill.hand();
    if (hand)
        m_cards->setHand(hand->dealt, hand->heldMask, *m_drill.game());
    else
        m_cards->clear();
    m_status->setText(statusText());
    m_check->setEnabled(m_drill.stage() == Stage::holding);
    m_next->setEnabled(m_drill.stage() != Stage::noGame);
    m_margin->setEnabled(m_drill.source() == DrillSource::closeCalls);
    m_score->setText(scoreText(m_drill.score()));
    showVerdict();
}

void DrillPanel::showVerdict() {
    const std::optional<DrillVerdict>& verdict = m_drill.verdict();
    m_verdict->setVisible(verdict.has_value());
    m_table->setVisible(verdict.has_value());
    m_layout->setStretch(m_layout->count() - 1, verdict ? 0 : 1);
    if (!verdict) {
        m_model->setReport(AnalysisReport{});
        return;
    }
    const StudyHand& hand = *m_drill.hand();
    AnalysisReport report;
    report.stage = AnalysisReport::Stage::holding;
    report.game = m_drill.game();
    report.dealt = hand.dealt;
    report.totalBet = static_cast<int16_t>(totalBet(hand.bets));
    report.holds = verdict->holds;
    report.playerHold = verdict->playerRow;
    m_model->setReport(report);
    m_table->scrollTo(m_model->index(verdict->playerRow, 0));

    const QString bets = "for " + creditCountText(report.totalBet) + " bet";
    if (verdict->best && verdict->playerRow == 0)
        m_verdict->setText("Right: the best hold.");
    else if (verdict->best)
        m_verdict->setText("Right: worth as much as the best hold.");
    else
        m_verdict->setText(QString("Not the best hold: it costs %1 credits on average %2.")
                               .arg(costText(verdict->cost), bets));
    QPalette palette = m_verdict->palette();
    palette.setColor(QPalette::WindowText,
                     verdict->best ? trainer_style::kWhite : trainer_style::kLoss);
    m_verdict->setPalette(palette);
}

QString DrillPanel::statusText() const {
    switch (m_drill.stage()) {
        case Stage::noGame:
            return "Choose a game to drill.";
        case Stage::preparing:
            return "Preparing the game's analysis…";
        case Stage::searching:
            return "Looking for a close call…";
        case Stage::noHand:
            return QString::fromStdString(m_drill.message());
        case Stage::holding:
            return "Hold the cards you would keep (click them or press 1 to 5), then Check "
                   "(Enter). Bets: " +
                   creditCountText(totalBet(m_drill.hand()->bets)) + '.';
        case Stage::checked:
            return "Every hold of this hand, best first. Next (Enter) deals another hand.";
    }
    return {};
}
