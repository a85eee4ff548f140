<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CliCommandMessages</name>
    <message numerus="yes">
        <location filename="../cli/CliCommands.cpp" line="+119"/>
        <source>%n invalid byte sequence(s) were replaced by U+FFFD</source>
        <translation>
            <numerusform>%n invalid byte sequence was replaced by U+FFFD</numerusform>
            <numerusform>%n invalid byte sequences were replaced by U+FFFD</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>There are only %n characters in this text sample.  </source>
        <translation>
            <numerusform>There are only %n characters in this text sample.  </numerusform>
            <numerusform>There are only %n characters in this text sample.  </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Sorry, text sample should contain more than %n characters.</source>
        <translation>
            <numerusform>Sorry, text sample should contain more than %n characters.</numerusform>
            <numerusform>Sorry, text sample should contain more than %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+171"/>
        <source>%n invalid byte sequence(s) of the word were replaced by U+FFFD</source>
        <translation>
            <numerusform>%n invalid byte sequence of the word was replaced by U+FFFD</numerusform>
            <numerusform>%n invalid byte sequences of the word were replaced by U+FFFD</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliFileMessages</name>
    <message numerus="yes">
        <location filename="../cli/CliFiles.cpp" line="+76"/>
        <source>the file has %n names (hard links), and replacing it would leave the others with the old content; write to another name, or remove the other links first</source>
        <translation>
            <numerusform>the file has %n names (hard links), and replacing it would leave the others with the old content; write to another name, or remove the other links first</numerusform>
            <numerusform>the file has %n names (hard links), and replacing it would leave the others with the old content; write to another name, or remove the other links first</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliVocabularyMessages</name>
    <message numerus="yes">
        <location filename="../cli/VocabCommands.cpp" line="+373"/>
        <source>Imported %n words</source>
        <translation>
            <numerusform>Imported %n word</numerusform>
            <numerusform>Imported %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n new to the vocabulary</source>
        <translation>
            <numerusform>%n new to the vocabulary</numerusform>
            <numerusform>%n new to the vocabulary</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportMessageText</name>
    <message numerus="yes">
        <location filename="../messages/ImportMessages.cpp" line="+33"/>
        <source>%1 chapter(s)</source>
        <translation>
            <numerusform>%1 chapter</numerusform>
            <numerusform>%1 chapters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 page(s)</source>
        <translation>
            <numerusform>%1 page</numerusform>
            <numerusform>%1 pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 cue(s)</source>
        <extracomment>The numbered pieces of a subtitle file.</extracomment>
        <translation>
            <numerusform>%1 cue</numerusform>
            <numerusform>%1 cues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>%1 character(s)</source>
        <translation>
            <numerusform>%1 character</numerusform>
            <numerusform>%1 characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 bad byte(s) replaced</source>
        <translation>
            <numerusform>%1 bad byte replaced</numerusform>
            <numerusform>%1 bad bytes replaced</numerusform>
        </translation>
    </message>
</context>
</TS>
