/*
 * Shows what the plan's lines cost under the chosen game, what they would have won over the draw
 * history, and their odds, and holds the controls that choose the game, its second-zone numbers
 * and its play choices. Each control writes into the shared PlanModel and then calls Recompute.
 * Recompute clears the old figures and says the cost at once. The prizes and odds come from a
 * JobStrip job, started directly or once a 250 ms pause in typing ends. A finished job is shown,
 * through ShowFigures and then ShowTiers, only while the plan still holds the inputs it was
 * stamped with. Chooser entry 0 is no game, the last entry opens a file, and each entry between
 * maps to games_ at its index minus one.
 */
#include "app/game_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/grouped_text.h"
#include "app/job_strip.h"
#include "app/phrase_wrap_label.h"
#include "app/remembered.h"
#include "convert/message_box.h"
#include "game/game_library.h"
#include "game/odds.h"
#include "game/prizes.h"
#include "history/hits.h"
#include "game_plan/game_figures.h"

namespace xuanhao {

namespace {

// A chance as players read it: 6 significant digits, never in exponent form;
// with its interval where sampled.
QString Chance(double value, double halfWidth, bool sampled = false) {
    // DecimalFigure gives the value 6 significant digits and the half-width 2; the half-width is
    // used only when the chance was sampled.
    const auto figure = [](double v, int digits) { return QString::fromStdString(DecimalFigure(v, digits)); };
    return sampled ? QStringLiteral("约 %1 ± %2").arg(figure(value, 6), figure(halfWidth, 2)) : figure(value, 6);
}

QString Yuan(Fen fen) { return QString::fromStdString(YuanText(fen, true)); }

// Which rules priced the history's draws, where the game's rules changed:
// （按各期规则：首期起 120 期，第2025350期起 30 期）, and where a tier of earlier
// rules that the rules in force do not have won, that the table leaves it out.
QString RulesUsedText(const Game& game, const PrizeTally& prizes) {
    // A game with one set of rules has nothing to tell, so the note is empty and the summary goes
    // without it.
    if (game.rules.size() < 2) return {};
    QStringList used;
    for (std::size_t r = 0; r < game.rules.size(); ++r) {
        // Rules under which no draw of the history fell are left out of the list.
        if (prizes.byRules[r].draws == 0) continue;
        used << QStringLiteral("%1 %2 期").arg(QString::fromStdString(RulesStartText(game.rules[r])),
                                              Grouped(prizes.byRules[r].draws));
    }
    // When the priced draws did not span more than one set of rules, the list is labelled as the
    // rules in force and nothing is said of left-out tiers.
    if (!prizes.SpansRules()) return QStringLiteral("（按现行规则：%1）").arg(used.join(QStringLiteral("，")));
    // otherTiersWon tells whether draws won tiers that the rules in force lack; only then does the
    // note add that the table leaves them out.
    const bool leftOut = TotalsByTierInForce(game, prizes).otherTiersWon;
    return QStringLiteral("（按各期规则：%1%2）")
        .arg(used.join(QStringLiteral("，")),
             leftOut ? QStringLiteral("；表中按现行奖级列出，旧规则另有的奖级不在表中") : QString());
}

// A tier's matches as players write them: 5+0、4+1; with a special number
// 6+特, or 5 where the tier wins with it or without.
QString MatchesText(const Game& game, const PrizeTier& tier) {
    // Each pair is (main numbers matched, second-zone or special numbers matched).
    QStringList parts;
    for (const auto& [m, s] : tier.matches) {
        // A game with a second zone shows every pair as main+second, so 5+2 stays apart from 5+1.
        if (game.second) {
            parts << QStringLiteral("%1+%2").arg(m).arg(s);
        } else if (game.special > 0 && s > 0) {
            // A special pair is shown as m+特 only when the tier has no (m, 0) pair. With both
            // pairs the tier wins either way, and the plain m, added when the loop reaches (m, 0),
            // says so. For example, {(5,1),(5,0)} gives 5, while {(6,1)} gives 6+特.
            const bool alsoWithout = std::find(tier.matches.begin(), tier.matches.end(), std::pair{m, 0}) != tier.matches.end();
            if (!alsoWithout) parts << QStringLiteral("%1+特").arg(m);
        } else {
            // Pairs with no special match, and every pair of a game with neither a second zone nor
            // a special number, show only the main count.
            parts << QString::number(m);
        }
    }
    return parts.join(QStringLiteral("、"));
}

}  // namespace

// Every child widget is built in the initializer list before any of them is wired below. plan is
// held by reference, so it must outlive the panel.
GamePanel::GamePanel(QWidget* parent, PlanModel& plan)
    : QWidget(parent),
      choiceRow_(new QWidget(this)),
      fitNote_(new QLabel(this)),
      chooser_(new QComboBox(choiceRow_)),
      second_(new QLineEdit(choiceRow_)),
      bigPool_(new QCheckBox(choiceRow_)),
      addOn_(new QCheckBox(choiceRow_)),
      summary_(new PhraseWrapLabel(this)),
      tiers_(new QTableWidget(this)),
      note_(new QLabel(this)),
      strip_(new JobStrip(QStringLiteral("奖金"), this)),
      countSoon_(new QTimer(this)),
      plan_(plan) {
    setObjectName(QStringLiteral("奖金页"));
    chooser_->setObjectName(QStringLiteral("游戏选择"));
    chooser_->setAccessibleName(QStringLiteral("游戏"));
    chooser_->setToolTip(QStringLiteral("按哪种彩票算费用、奖金和概率（游戏文件可自己写，放在 ~/.local/share/xuanhao/games）"));
    // The chooser's order is fixed: the no-game entry at 0, then games_ in its order, then the
    // file entry last. OnChosen and ChooseGame rely on this order.
    chooser_->addItem(QStringLiteral("（不选游戏）"));
    games_ = AvailableGames();
    for (const Game& game : games_) chooser_->addItem(QString::fromStdString(game.name));
    chooser_->addItem(QStringLiteral("打开游戏文件…"));
    second_->setObjectName(QStringLiteral("第二区编辑框"));
    second_->setAccessibleName(QStringLiteral("第二区"));
    second_->setPlaceholderText(QStringLiteral("第二区号码，如 3,11"));
    second_->setToolTip(QStringLiteral("每注都配上这些号码中的每一种选法（复式）"));
    second_->setClearButtonEnabled(true);
    // The second-zone field and both checkboxes start hidden. OnChosen shows each one only for a
    // game that has a second zone, a pool figure or an add-on price.
    second_->hide();
    bigPool_->setObjectName(QStringLiteral("大奖池"));
    bigPool_->setToolTip(QStringLiteral("这个游戏的一些奖金看开奖前的奖池有多大：勾上按奖池达到这个数算"));
    bigPool_->hide();
    addOn_->setObjectName(QStringLiteral("追加"));
    addOn_->setToolTip(QStringLiteral("追加投注：每注多花钱，部分奖级多得奖金（浮动奖按自设金额加）"));
    addOn_->hide();
    // Either box passes both choices to the plan and recounts.
    connect(bigPool_, &QCheckBox::toggled, this, &GamePanel::ChoicesChanged);
    connect(addOn_, &QCheckBox::toggled, this, &GamePanel::ChoicesChanged);
    summary_->setObjectName(QStringLiteral("游戏金额"));
    tiers_->setObjectName(QStringLiteral("奖级表"));
    tiers_->setColumnCount(8);
    tiers_->setHorizontalHeaderLabels({QStringLiteral("奖级"), QStringLiteral("中奖"), QStringLiteral("单注奖金"),
                                       QStringLiteral("历史注次"), QStringLiteral("历史奖金"),
                                       QStringLiteral("至少一注中"), QStringLiteral("平均中几注"),
                                       QStringLiteral("单注中奖")});
    tiers_->verticalHeader()->hide();
    tiers_->horizontalHeader()->setStretchLastSection(true);
    tiers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tiers_->setTabKeyNavigation(false);
    tiers_->hide();
    note_->setObjectName(QStringLiteral("奖金说明"));
    note_->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("color: #666;"));
    note_->setText(QStringLiteral("概率按所有可能的开奖号码均等计算；“平均中几注”只看注数，与选哪些注无关；"
                                  "“单注中奖”是买一注中这一奖级的机会。税后按每期奖金超过 1 万元的全额缴 20% 计。"
                                  "浮动奖按游戏文件里设定的金额计（未设的按 0 计）。"));
    note_->hide();
    strip_->Say(QString());
    countSoon_->setSingleShot(true);
    // Single-shot: each keystroke's Recompute stops the timer and starts it again, so a burst of
    // typing ends in one count.
    countSoon_->setInterval(250);
    connect(countSoon_, &QTimer::timeout, this, &GamePanel::CountFigures);
    // The cost follows each key; the prizes and odds are counted once typing pauses.
    connect(second_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The plan takes the text first, so the Recompute that follows prices the numbers just
        // typed.
        plan_.SetSecondText(text.toStdString());
        Recompute(Count::kAfterPause);
    });
    // activated fires only on the player's own pick, so the setCurrentIndex calls inside OnChosen
    // do not re-enter it.
    connect(chooser_, &QComboBox::activated, this, &GamePanel::OnChosen);

    choiceRow_->setObjectName(QStringLiteral("游戏行"));
    fitNote_->setObjectName(QStringLiteral("游戏提醒"));
    fitNote_->setWordWrap(true);
    fitNote_->setStyleSheet(QStringLiteral("color: #c62828;"));
    fitNote_->hide();
    auto* choice = new QHBoxLayout(choiceRow_);
    choice->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("游戏"), choiceRow_);
    label->setBuddy(chooser_);
    choice->addWidget(label);
    choice->addWidget(chooser_);
    // The second-zone field takes the row's spare width.
    choice->addWidget(second_, 1);
    choice->addWidget(bigPool_);
    choice->addWidget(addOn_);
    choice->addStretch(0);
    chooser_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(strip_);
    layout->addWidget(tiers_, 1);
    layout->addWidget(note_);
    layout->addStretch(0);
    // With no game chosen yet, this first Recompute says how to begin.
    Recompute();
}

void GamePanel::OnChosen(int index) {
    // The last entry is the file entry, not a game.
    if (index == chooser_->count() - 1) {
        // A file of the player's: read, then listed.
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开游戏文件"),
                                                          LastFolder(QStringLiteral("游戏")),
                                                          QStringLiteral("游戏文件 (*.txt);;所有文件 (*)"));
        // The chooser goes back at once to the game in play, or to no game, so a cancelled or
        // failed open leaves it showing what the plan holds.
        const std::optional<Game>& chosen = plan_.Chosen();
        chooser_->setCurrentIndex(chosen ? chooser_->findText(QString::fromStdString(chosen->name))
                                         : 0);
        if (path.isEmpty()) return;
        RememberFolder(QStringLiteral("游戏"), path);
        // encodeName gives the path in the file system's local encoding.
        Result<Game> game = FindGame(QFile::encodeName(path).toStdString());
        if (!game) {
            ShowMessage(game.Message(), 0, "游戏");
            return;
        }
        // The new game goes to the end of games_ and just before the file entry, so index minus
        // one still points into games_. For example, with 3 games listed the chooser has 5
        // entries; the new one is inserted at 4, the index becomes 6 − 2 = 4, and games_[3] is
        // that game.
        games_.push_back(*game);
        chooser_->insertItem(chooser_->count() - 1, QString::fromStdString(game->name));
        index = chooser_->count() - 2;
        chooser_->setCurrentIndex(index);
    }
    // Index 0 clears the game; any other index copies its game out of games_.
    plan_.SetGame(index > 0 ? std::optional<Game>(games_[static_cast<std::size_t>(index - 1)])
                            : std::nullopt);
    const std::optional<Game>& game = plan_.Chosen();
    second_->setVisible(game && game->second);
    if (game && game->second) {
        second_->setPlaceholderText(QStringLiteral("第二区号码（%1-%2），每注配 %3 个")
                                        .arg(game->second->least)
                                        .arg(game->second->most)
                                        .arg(game->second->picked));
    }
    bigPool_->setVisible(game && !game->bigPool.empty());
    if (game && !game->bigPool.empty())
        bigPool_->setText(
            QStringLiteral("奖池 %1及以上").arg(QString::fromStdString(game->bigPool)));
    addOn_->setVisible(game && game->addOnFen > 0);
    if (game && game->addOnFen > 0)
        addOn_->setText(QStringLiteral("追加（每注多 %1 元）").arg(Yuan(game->addOnFen)));
    // Listeners learn how the chosen game draws; both sizes are 0 without a game.
    emit DrawShapeChanged(game ? game->main.drawn : 0, game ? game->SecondDrawn() : 0);
    Recompute();
}

PlayChoices GamePanel::Choices() const { return {bigPool_->isChecked(), addOn_->isChecked()}; }

void GamePanel::SetChoices(const PlayChoices& choices) {
    // The signals are blocked so that the two setChecked calls do not each run ChoicesChanged; it
    // runs once, after both boxes are set.
    const QSignalBlocker blockPool(bigPool_), blockAddOn(addOn_);
    bigPool_->setChecked(choices.bigPool);
    addOn_->setChecked(choices.addOn);
    ChoicesChanged();
}

void GamePanel::ChoicesChanged() {
    plan_.SetChoices(Choices());
    Recompute();
}

bool GamePanel::ChooseGame(const QString& name) {
    // An empty name picks the no-game entry. An unlisted name (-1), or the file entry's own text,
    // is refused, so a stored name can never open the file dialog.
    const int index = name.isEmpty() ? 0 : chooser_->findText(name);
    if (index < 0 || index == chooser_->count() - 1) return false;
    chooser_->setCurrentIndex(index);
    OnChosen(index);
    return true;
}

void GamePanel::SetSecondText(const QString& text) { second_->setText(text); }

QString GamePanel::CostOf(std::uint64_t lines, std::int32_t lineSize) const {
    const std::optional<Game>& game = plan_.Played();
    // Lines of a size other than the game's pick are not the game's lines and have no cost.
    if (!game || game->main.picked != lineSize) return {};
    const SecondZoneRead second = plan_.SecondZone();
    // Without readable second-zone numbers the number of variants is unknown, so no cost is given.
    if (!second.Ready()) return {};
    // The qualified name reaches the free function that prices lines, not this member of the same
    // name.
    return QStringLiteral("%1 元").arg(
        Yuan(xuanhao::CostOf(*game, lines, second.picks.size()).fen));
}
QString GamePanel::SecondText() const { return second_->text(); }

std::vector<std::int32_t> GamePanel::SecondPicksTyped() const { return plan_.SecondZone().picks; }
// A count still waiting on the timer counts as busy too.
bool GamePanel::Busy() const { return strip_->Busy() || countSoon_->isActive(); }

void GamePanel::Stop() {
    countSoon_->stop();
    strip_->CancelWork();
}

void GamePanel::Recompute(Count count) {
    // The pending timer and any running count are dropped, and the table and note hidden, before
    // any branch can return. That way no figures of older inputs stay in view.
    countSoon_->stop();
    // Emitted on every call, since the game, second zone or choices may all have changed the cost.
    emit CostChanged();
    strip_->CancelSilently();
    tiers_->hide();
    note_->hide();
    const auto say = [this](const QString& text, bool fault = false) {
        summary_->setText(text);
        summary_->setStyleSheet(fault ? QStringLiteral("color: #c62828;") : QString());
    };
    fitNote_->hide();
    // Without a game the summary only tells how to start.
    if (!plan_.Chosen())
        return say(QStringLiteral(
            "在窗口上方选一个游戏，看表中这些注的费用、按开奖历史会中多少，以及中奖的概率。"));
    const std::optional<GamePricing> pricing = plan_.Pricing();
    // Without pricing the summary is left blank.
    if (!pricing) return say(QString());
    const Game& game = *plan_.Played();
    if (!pricing->mismatch.empty()) {
        // Said at the top of the window, with what to change; the figures wait.
        const QString mismatch = QString::fromStdString(pricing->mismatch);
        // A line size other than the game's pick asks for odd and even counts that add up to it;
        // any other mismatch asks for numbers to be taken out of the candidates.
        const bool size = plan_.Lines()->lineSize != game.main.picked;
        fitNote_->setText(
            mismatch +
            (size ? QStringLiteral("：请在主窗口把奇数个数和偶数个数改成合计 %1 个，再点开始。")
                        .arg(game.main.picked)
                  : QStringLiteral("：请在主窗口的候选号码里去掉它们，再点开始。")));
        fitNote_->show();
        return say(mismatch + QStringLiteral("，算不了费用和奖金。"), true);
    }
    const SecondZoneRead& second = pricing->second;
    // What could not be read is named; an empty field asks for the numbers.
    if (second.state == SecondZoneRead::State::kEmpty) {
        return say(QStringLiteral("请填第二区（%1-%2）的号码：每注配 %3 个，选多了按复式算。")
                       .arg(game.second->least)
                       .arg(game.second->most)
                       .arg(game.second->picked),
                   false);
    }
    if (!second.Ready()) return say(QString::fromStdString(second.message), true);
    const GameCost& priced = *pricing->cost;
    // 双色球：620 注 × 2（第二区 2 选 1）= 1,240 注，2,480 元
    QString cost = QStringLiteral("%1：%2 注").arg(QString::fromStdString(game.name), Grouped(priced.lines));
    if (game.second) {
        cost += QStringLiteral(" × %1（第二区 %2 选 %3）= %4 注")
                    .arg(Grouped(priced.variants))
                    .arg(second.picks.size())
                    .arg(game.second->picked)
                    .arg(Grouped(priced.tickets));
    }
    cost += QStringLiteral("，%1 元").arg(Yuan(priced.fen));
    const std::string choices = plan_.ChoicesText();
    // Play choices, when any are set, follow the cost in parentheses.
    if (!choices.empty()) cost += QStringLiteral("（%1）").arg(QString::fromStdString(choices));
    say(cost);
    // Too many lines: the cost stays, followed by why no prizes or odds are counted.
    if (pricing->tooManyToCount) {
        return say(cost + QStringLiteral("；多于 %1 组，不算奖金和概率：请先用更多条件缩小，或算旋转矩阵。")
                              .arg(Grouped(kMostHitRows)));
    }
    // After a keystroke only the timer starts; CountFigures runs when it fires.
    if (count == Count::kAfterPause) return countSoon_->start();
    CountFigures();
}

void GamePanel::CountFigures() {
    countSoon_->stop();
    // The plan returns a job that carries its inputs' stamp; no job means there is nothing to
    // count.
    std::optional<PlanModel::FiguresJob> job = plan_.CountFigures(true, true);
    if (!job) return;
    // The cost shown now is captured, so the finished figures are appended to this text and not to
    // whatever the summary says later.
    const QString cost = summary_->text();
    // The job fills this shared result and the finishing callback reads it; shared ownership keeps
    // it alive between the two.
    auto figures = std::make_shared<StampedFigures>();
    strip_->Run(
        QStringLiteral("正在计算奖金和概率"), QString(),
        [count = std::move(*job), figures](const ProgressCheck& progress) -> Outcome<void> {
            Outcome<StampedFigures> counted = count(progress);
            if (counted.WasCancelled()) return Cancelled{};
            if (!counted) return Failure{counted.Message()};
            *figures = std::move(*counted);
            return {};
        },
        [this, figures, cost] {
            // Figures of inputs since changed wait for the count that follows.
            if (!plan_.IsCurrent(figures->from)) return;
            ShowFigures(cost, figures->figures);
        },
        QStringLiteral("奖金"), QStringLiteral("已取消计算奖金和概率"));
}

void GamePanel::ShowFigures(const QString& cost, const GameFigures& figures) {
    const Game& played = *plan_.Played();
    QString text = cost;
    // With prizes tallied over the history, the summary adds the draws, the stake, the winnings
    // before and after tax, and the return percentage to one decimal.
    if (figures.prizes) {
        const PrizeTally& prizes = *figures.prizes;
        text +=
            QStringLiteral("；开奖历史 %1 期%2：投入 %3 元，奖金 %4 元（税后 %5 元），回报率 %6%")
                .arg(Grouped(prizes.draws), RulesUsedText(played, prizes), Yuan(prizes.spentFen),
                     Yuan(prizes.wonFen), Yuan(prizes.wonAfterTaxFen))
                .arg(prizes.ReturnPercent(), 0, 'f', 1);
        // Draws whose second zone is unknown are not priced, and their count is given separately.
        if (prizes.unpriced > 0)
            text += QStringLiteral("（另有 %1 期不知第二区，不算）").arg(Grouped(prizes.unpriced));
        if (prizes.bestDraw) {
            // The best draw is named by its label, or by its 1-based position when the label is
            // empty: index 9 shows as 第 10 期.
            const std::string label(plan_.History()->draws[*prizes.bestDraw].label);
            text +=
                QStringLiteral("，最好一期 %1 中 %2 元")
                    .arg(QString::fromStdString(
                             label.empty() ? "第 " + std::to_string(*prizes.bestDraw + 1) + " 期"
                                           : label),
                         Yuan(prizes.bestWonFen));
        }
        if (prizes.floatingWon) text += QStringLiteral("（浮动奖按设定金额计）");
    } else if (figures.otherDraws) {
        text += QStringLiteral("；读入的开奖历史不是%1的开奖，不算奖金（请读入%1的开奖历史）")
                    .arg(QString::fromStdString(played.name));
    } else {
        text += QStringLiteral("；读入开奖历史（历史…）后可看这些注当初会中多少");
    }
    // The chance carries a ± interval only when the odds were sampled rather than exact.
    text += QStringLiteral("；任一奖级至少中一注的概率 %1")
                .arg(Chance(figures.odds->any.atLeastOne, figures.odds->any.halfWidth,
                            !figures.odds->exact));
    // What a ticket wins on average, beside what it costs.
    const ExpectedReturn expected = ExpectedReturnOf(played, *figures.odds);
    // The expected values are in fen; dividing by kFenPerYuan shows them in yuan to two decimals.
    text +=
        QStringLiteral("；平均每注中 %1 元（每注 %2 元），这些注平均共中 %3 元%4%5")
            .arg(expected.perTicketFen / kFenPerYuan, 0, 'f', 2)
            .arg(Yuan(played.priceFen))
            .arg(expected.allFen / kFenPerYuan, 0, 'f', 2)
            .arg(expected.floatingCounted ? QStringLiteral("（浮动奖按设定金额计）") : QString(),
                 expected.floatingLeftOut ? QStringLiteral("（不含未设金额的浮动奖）") : QString());
    summary_->setText(text);
    ShowTiers(figures);
}

void GamePanel::ShowTiers(const GameFigures& figures) {
    const Game& game = *plan_.Played();
    const std::vector<PrizeTier>& tiers = game.Tiers();
    std::optional<TierTotals> totals;
    // Totals exist only when prizes were tallied; without them the two history columns show a
    // dash.
    if (figures.prizes) totals = TotalsByTierInForce(game, *figures.prizes);
    // One row per tier of game.Tiers(), whose order also indexes totals and the odds' tiers; every
    // cell is replaced on each call.
    tiers_->setRowCount(static_cast<int>(tiers.size()));
    for (std::size_t t = 0; t < tiers.size(); ++t) {
        const PrizeTier& tier = tiers[t];
        const auto row = static_cast<int>(t);
        const auto set = [this, row](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            // The name and match columns align left, the figures right.
            item->setTextAlignment(column < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            tiers_->setItem(row, column, item);
        };
        set(0, QString::fromStdString(tier.name));
        set(1, MatchesText(game, tier));
        set(2, tier.fen ? Yuan(*tier.fen) + (tier.floating ? QStringLiteral("（浮动，自设）") : QString())
                        : QStringLiteral("浮动"));
        set(3, totals ? Grouped(totals->wins[t]) : QStringLiteral("—"));
        set(4, totals ? Yuan(totals->paidFen[t]) : QStringLiteral("—"));
        // Estimated: 约 p in the cell, its interval in the tooltip.
        const TierOdds& odds = figures.odds->tiers[t];
        const bool sampled = !figures.odds->exact;
        set(5, sampled ? QStringLiteral("约 ") + Chance(odds.atLeastOne, 0) : Chance(odds.atLeastOne, 0));
        if (sampled)
            tiers_->item(row, 5)->setToolTip(QStringLiteral("抽样估计，95% 区间：") + Chance(odds.atLeastOne, odds.halfWidth, true));
        set(6, Chance(figures.odds->tiers[t].expected, 0));
        set(7, QString::fromStdString(OneInText(figures.odds->tiers[t].perTicket)));
    }
    // Columns are sized after every cell is filled, so they fit the new text.
    tiers_->resizeColumnsToContents();
    tiers_->show();
    note_->show();
}

}  // namespace xuanhao
