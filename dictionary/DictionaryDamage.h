#pragma once

// How a dictionary's files are damaged, for a result to say: each is a kind
// a message names, never a crash or a wrong definition.
enum class DictionaryDamage {
    None,
    Unreadable,    // the index or the text cannot be opened (errno kept beside it)
    BadHeader,     // a gzip header that ends early or is not gzip's
    BadChunkTable, // dictzip's table of chunks does not fit the file
    Truncated,     // the file ends before a chunk the index points into
    BadChunk,      // a chunk does not inflate to its length
    PastEnd,       // an index entry points beyond the end of the text
    BadIndexLine,  // an index line is not "headword TAB offset TAB length"
    TooLarge,      // a definition longer than any a dictionary holds
};
