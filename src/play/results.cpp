/*
 * Turns the percentage of a finished game into feedback text. ResultBand sorts a percentage into
 * one of eleven bands, Headline gives each band its one-line verdict, and chooseTipIndex picks one
 * of ten positions while avoiding the position chosen on the previous call. TipTable holds the
 * tips in eleven groups of ten, in the same band order as the headlines, so the tips of band b sit
 * at entries 10*b to 10*b+9. chooseTipIndex keeps no state of its own: the caller owns the
 * generator and the remembered previous index and passes both in.
 */
#include "results.h"

#include "game/deal.h"

namespace jadeleaf {

// Adjacent string literals on consecutive lines join into a single entry, so a long tip split over
// two lines still counts once toward the 110. The array size catches only an excess: one
// initializer too many fails to compile, but one too few compiles and leaves the last entry a null
// pointer. A tip added to or removed from one group also shifts every later group off its band, so
// each group must stay at exactly ten lines of tips.
const std::array<const char *, 110> TipTable = {
    // 0 to 9 percent
    "Well, we all have started somewhere, didn't we?",
    "To be 'placed in the mud' is a good reference - but for a JOCKEY!",
    "To guess, is cheap. To guess wrong, is getting expensive. - Old Chinese proverb.",
    "Oh Hadji of Dundee, what makes the cats flying so low, to-day?",
    "Don't give in to a result of below ten percent. Wake up and start winning!",
    "Have a cup of tea, oh seeker, and then go for a real win!",
    "Could it be that our disciple picked the wrong tiles at the wrong moment?",
    "A result of below ten percent is just meant to lure us into doing better - one day.",
    "These tiles speak their own language, don't they? Listen carefully and try again.",
    "Could it be that despite of this lousy result you didn't use the Support button yet?",
    // 10 to 19 percent
    "Be not afraid of growing slowly. Be only afraid of standing still. - Old Chinese proverb.",
    "A drop of wisdom is said to get us over many a hurdle. But where to get the wisdom from?",
    "Keep it for a rainy day, this result. Right now, you better start out on a new game.",
    "Philosophy starts, where psychology ends: you can talk to the tiles. Try it, but don't tell "
    "anyone!",
    "The tile below the one that blocked you from winning initially had no tile on top of it.",
    "Why do always the wrong tiles have free access? Let's try again!",
    "Better to light a candle, than to curse the darkness. - Chinese proverb.",
    "The trouble with this game obviously lies in pressing the start button. Isn't that correct?",
    "Trust the silent waves of your intuition and try again.",
    "Below twenty percent - and that to me? Can good luck be that mean?",
    // 20 to 29 percent
    "And with a well-placed kick, the master prepared his disciple for more. - From one who "
    "knows.",
    "If you neglect your art for one day, it will neglect you for two. - Chinese saying.",
    "'Why do we as a team always win when I actually don't want to?', asked the thinker.",
    "The aim is not so much to win, but to learn. Try again, seeker of perfection.",
    "Why don't they invent easier games that play themselves automatically?",
    "Now that there is no move left, do you agree that something went wrong?",
    "The more tiles you remove, the more tiles of that type seem to show up. - Quillmoor saying.",
    "What separates us from winning is the knowledge about the tiles' placement.",
    "'One time by, try, try, try.', said Aunt Nelly of Yorkshire!",
    "Looks the soup got spoiled by counter-revolutionary tiles blocking your humble intentions.",
    // 30 to 39 percent
    "The range of thirty percent usually is where they all get thirsty. Cheers!",
    "Should I concentrate on winning or on praying, honorable Master?",
    "The advanced Bushman uses an ape, if he doesn't succeed in finding water himself.",
    "There is a certain amount of insecurity underlying this result. Try a new game.",
    "Don't worry about 'no move left'. In this version, you can restart the game just finished.",
    "The funny thing about this game is to believe that the next result(s) will be better.",
    "Quiescence is the observer of movement. But how can you be quiet at thirty percent?",
    "Your response is our daily bread. On this channel, we are still waiting for an improvement.",
    "Even the longest river starts as a trickle. Keep the tiles flowing, and so will the "
    "percentages.",
    "The fox took a fresh sample from the questing breeze - and then he moved on to the next win.",
    // 40 to 49 percent
    "Quite good for a start: Now that you have made forty percent, you only lack sixty to win.",
    "'Never look back', whispered the snake, before she made the pupil fall over a juicy melon.",
    "Looks so easy, that game, doesn't it? Have a new try, or ask Aunt Nelly for her splendid "
    "advice.",
    "The more tiles you remove, the more seem to block your advance. Awaken your spirit and try "
    "again.",
    "Better to get stuck in the forty percent region, than losing at 98 percent. Try again!",
    "Well, friendly practitioner, we all have started somewhere, didn't we?",
    "Maybe I should have removed the red Dragons first. Or was it the green ones? Let's try again!",
    "Have a soft drink, oh seeker, and then go for a real win!",
    "Looking at the mountain peaks from below in the valley, is no accomplishment yet. Up here, "
    "we are waiting for you!",
    "And then Winnetou disappeared in the bush that he had brought with him for exactly that "
    "purpose. - Austrian saying.",
    // 50 to 59 percent
    "Fifty percent and beyond is where the air gets thinner. Keep moving, young expert.",
    "It's half-moon, to-day, in the swamps. So you only have to wait a fortnight, to win.",
    "All those above fifty percent are approaching the sweetness of the winning zone.",
    "Enchant your art for one day and it will enchant you for two. - Quillmoor saying.",
    "Above fifty percent is where the prospective winners meet. Try a new game.",
    "Quite good for a start. You only missed nearly 50 percent. Next run should be better.",
    "You need not be afraid of winning, as long as you stay in that region.",
    "Maybe you should hire a Bushman for better results. They also love colorful tiles.",
    "Do Dragons eat Flowers, honorable Master? Or should I remove the Seasons first?",
    "The practice of winning can also be learned from the Master of Sherwood Forest. Also known "
    "as Robin Hood.",
    // 60 to 69 percent
    "Come on, now that you have made sixty percent, there isn't much left to reach the top.",
    "The heavens support those who provide feedback. That's one of the secrets behind "
    "masterpieces.",
    "Do I have to go for a camel ride, honorable Master, before I can win?",
    "Nice greetings from Nessie. She also made sixty percent, before she dived down.",
    "Two thirds of the mountain lie behind you, and the view is already worth the climb. Go on!",
    "All those above sixty percent are friendly greeted from the winning zone: meet you up here!",
    "This game is addictive only for as long as there is no actual win taking place.",
    "To be honest, these tiles were all free at the beginning of this game. Try a new run.",
    "Should I concentrate on winning or on getting better results, my respected Advisor?",
    "Better to start out on a new game, than to condemn the tiles that blocked the previous run.",
    // 70 to 79 percent
    "Practice, oh prospective winner, and nothing shall separate you from 100 percent.",
    "Could it be that despite of Aunt Nelly's advice you didn't succeed in winning this game?",
    "What separates us from winning is partly intuition, partly good luck. Keep trying, student "
    "of the Quillmoor Arts.",
    "Simply start by removing from the top of a pile the tiles that block their own kind. Is that "
    "perfectly clear?",
    "In Australia, they hire an emu when they can't succeed in winning this game.",
    "With more than seventy percent in the back, you are certainly booked for a win.",
    "Looks so easy, that game, doesn't it? Have a new try or enjoy a visit to Loch Ness, in "
    "Scotland.",
    "The winning zone can already hear your footsteps. Tread on softly, and do not wake the "
    "Dragons.",
    "Of course, you could wait for a fly to settle on a tile. But who verifies that it would be "
    "the correct one?",
    "Your intuition is getting better. Now have a talk with Good Luck.",
    // 80 to 89 percent
    "Up here, in the higher regions, people are always very fond of new arrivals. Keep on moving, "
    "mountaineer!",
    "'Never look back', whispered the snake, before she made the pupil fall over a soft cow "
    "dropping.",
    "Now that you have come that far, prospective winner, we want you to go a step further. Is "
    "that clear?",
    "Welcome to the higher levels. You seem to have sensed the big win ahead.",
    "Come on, a Dragon underneath a Flower is only a dormant power. You can safely try again.",
    "It's always easier to spread out these tiles on the table, than to remove them thereafter.",
    "Four free tiles of a kind, spotted in time, are worth more than a Dragon in the pile. Keep "
    "watching the stripes!",
    "Only in the Highlands can you perceive the quiescense of the lower regions. Nice, up here, "
    "isn't it?",
    "Knowledge about the tiles' placement is what separates us from a straight win.",
    "They already can see you from the winning zone. And they admire your countless efforts.",
    // 90 to 99 percent
    "So close to the top you can certainly smell the sweet odor of victory.",
    "Congratulations, we always knew that you would succeed in approaching the higher regions.",
    "Making ninety percent is a big achievement, close to a win. See you at 100 percent.",
    "Only the Quillmoor Arts can easily make you a winner. Listen to their song while you play a "
    "new game.",
    "Oh my diciple, you might actually have won, had you removed the blocking tiles first.",
    "Just one step away from where the Four Winds are created. Interesting location up here!",
    "Why do always the wrong tiles have free access? Let's try again!",
    "It's already a success to arrive up here in the ninety percent region. Congratulations!",
    "The tile below the one that blocked you from winning also has a lovely face.",
    "So close to the winning zone. Can you see the golden separation line?",
    // 100 percent
    "Only in the Highlands can you perceive the quiescense of the lower regions. Welcome, up "
    "here.",
    "Welcome on top of the world, in the Jadeleaf Winners' Club. We knew you would come.",
    "Enjoy the high altitude reached and contemplate it for a while.",
    "Congratulations, we always knew that you would succeed in coming up here.",
    "Thin it might seem, the air up here, but it is fresh and clean, and certainly smells nicely.",
    "Congratulations! Gone are the days of trial and error. Enjoy the new surrounding!",
    "A lofty place, up here, and a nice day to shake hands with success.",
    "Couldn't we stay up here forever? A perfect place that rests in itself.",
    "Congratulations - and remember what brought you up here into this heavenly region!",
    "Partly intuition, partly good luck. Enough to praise our divine Origin, up here in the "
    "winning zone.",
};

// The checks run in this order so that every input lands in 0..10, which makes the result safe to
// use as an index into Headlines. For example, 57 gives 5, 99 gives 9 and 100 or 150 gives 10.
int ResultBand(int percent)
{
    // Anything above 100 is treated as a cleared table, so it never reaches the division, which
    // would yield 11 or more.
    if (percent >= 100)
        return 10;
    // Negative input is caught here before the division. Without this check, -15 would give -1,
    // because integer division truncates toward zero.
    if (percent < 10)
        return 0;
    // From 10 to 99 the tens digit is the band, so 10 gives 1 and 90 gives 9.
    return percent / 10;
}

// Returns a pointer into a static table of literals, so the text stays valid for the whole run and
// the caller must not free it.
const char *Headline(int percent)
{
    // The eleven headlines are ordered by band, from 0..9 percent up to the cleared table at index
    // 10. Their count must stay equal to the number of values ResultBand can return.
    static constexpr std::array<const char *, 11> Headlines = {
        "From zero to success. A long way to go!",
        "At this stage, people usually wake up.",
        "Keep trying, seeker of perfection!",
        "It's dawning already! Outside, at least.",
        "You can do better than that!",
        "Better than 50 percent is also a win!",
        "Reach out for more, now that it works!",
        "Keep advancing, delight is in sight!",
        "Very promising, indeed!",
        "Oh dear, so close to the top!",
        "Excellent, you made it!",
    };
    // ResultBand bounds the index to 0..10, so no out-of-range input can read past the eleven
    // entries.
    return Headlines[ResultBand(percent)];
}

// The generator is reseeded with the given seconds on every call, so two calls within the same
// second begin from the same first draw.
int chooseTipIndex(Random &random, int &previous, std::uint32_t seconds)
{
    // The seed is only the time in seconds, so the first draw repeats whenever the seconds value
    // repeats.
    random.Seed(seconds);
    // The remainder by ten selects one of the ten tips within a band. A previous value outside the
    // ten, such as 10 for no tip shown yet, never equals the first draw, so that draw is kept as
    // it is.
    int index = random.Draw() % 10;
    // Within the same second a new seed repeats the draw; the generator's next numbers do not.
    while (index == previous)
        index = random.Draw() % 10;
    // The caller's variable is updated in place, so its next call steers away from this tip. For
    // example, a result of 4 now makes 4 the index that the next call rejects.
    previous = index;
    return index;
}

} // namespace jadeleaf
