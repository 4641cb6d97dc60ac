// The scripted user itself: a test that meets a question it did not script must fail, and so must a
// test whose scripted question never came.
#include "testsupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace club;

TEST(ScriptedUi, AnswersInOrderAndRecordsTheQuestions)
{
    test::ScriptedUi ui;
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(ui.question(MessageKind::Warning, QStringLiteral("first"), Buttons::YesNo), Answer::No);
    EXPECT_EQ(ui.question(MessageKind::Warning, QStringLiteral("second"), Buttons::YesNoCancel), Answer::Yes);
    EXPECT_EQ(ui.questions, (std::vector<QString>{QStringLiteral("first"), QStringLiteral("second")}));
    // Both answers are used up, so the user's going adds no failure of its own.
    EXPECT_TRUE(ui.answers.empty());
}

TEST(ScriptedUi, AnUnscriptedQuestionFailsAndAnswersTheWayThatStops)
{
    // The expected answer is Cancel where the buttons offer it, otherwise No, and Ok only when
    // there is nothing else to press.
    const std::pair<Buttons, Answer> gevallen[] = {
        {Buttons::Ok, Answer::Ok},
        {Buttons::OkCancel, Answer::Cancel},
        {Buttons::YesNo, Answer::No},
        {Buttons::YesNoCancel, Answer::Cancel},
    };
    for (const auto& [knoppen, verwacht] : gevallen) {
        test::ScriptedUi ui;
        // Yes is expected in none of the cases, so an answer that was never assigned would show.
        Answer a = Answer::Yes;
        const QString vraag = QStringLiteral("Delete everything?");
        EXPECT_NONFATAL_FAILURE(a = ui.question(MessageKind::Information, vraag, knoppen),
                                "Unscripted question: Delete everything?");
        EXPECT_EQ(a, verwacht) << int(knoppen);
    }
}

TEST(ScriptedUi, AnswersLeftUnusedFailWhenTheUserGoes)
{
    // The unused answer is reported when ui is destroyed, so ui lives inside the lambda and goes
    // while the macro below is still catching failures. Two answers less one question leaves one.
    const auto eenVraagVanTwee = [] {
        test::ScriptedUi ui;
        ui.answers = {Answer::Yes, Answer::No};
        ui.question(MessageKind::Warning, QStringLiteral("Save?"), Buttons::YesNo);
    };
    EXPECT_NONFATAL_FAILURE(eenVraagVanTwee(), "1 scripted answer(s) left unused; the questions asked were:\n  Save?");
}
