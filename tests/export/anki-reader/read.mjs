// Reads an Anki deck package with the npm package anki-reader and prints what
// it finds, one line each (tab-separated):
//   DECK <deck id> <name>
//   CARD <card id> <note id> <note type> <question> <Word> <Translation> <Sentence> <Source> <Count>
// The fields are looked up by their names in the note type, and the question
// is the card's front as anki-reader renders it from the template.
import { readFileSync } from 'node:fs';
import { readAnkiPackage } from 'anki-reader';

const names = ['Word', 'Translation', 'Sentence', 'Source', 'Count'];
const bytes = readFileSync(process.argv[2]);
const { collection } = await readAnkiPackage(new Blob([bytes]));
for (const [deckId, deck] of Object.entries(collection.getDecks())) {
  const cards = Object.entries(deck.getCards());
  if (cards.length === 0) continue;
  console.log(['DECK', deckId, deck.getName()].join('\t'));
  for (const [cardId, card] of cards) {
    const fields = card.getFields();
    const question = card.getQuestions()[0]?.getQuestionString() ?? '';
    console.log(['CARD', cardId, card.getNoteId(), card.getModel().getName(), question.replace(/\s+/g, ' '),
                 ...names.map((name) => fields[name] ?? '(missing)')].join('\t'));
  }
}
