#pragma once

// Synthetic dictionaries of realistic size and a text drawn from their characters, for the
// benchmarks. Everything is generated from a fixed seed, in the engine's encoding.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace lumeqa::bench {

struct DataSizes {
    size_t readingLines = 20000;
    size_t phraseLines = 200000;
    size_t polyphonicCharacters = 2000;
    size_t orvenaPhraseLines = 20000;
    size_t sandhiWords = 3000;
};

// The text of every data file (not yet scrambled), by its name in the data folder.
struct DataFiles {
    std::string e3;        // reading lines
    std::string e2;        // phrase records
    std::string e8;        // Orvena reading lines
    std::string e7;        // Orvena phrase records
    std::string e9;        // Wubi lines
    std::string e4;        // zhuyin tab lines
    std::string e1;        // kana key lines
    std::string shengpizi; // reading lines the user added
    std::string duoyinzi;  // phrase records the user added
    std::string sandhi;    // third-tone word list

    size_t TotalBytes() const;
};

class SyntheticData {
  public:
    explicit SyntheticData(DataSizes sizes = {}, uint32_t seed = 20240611);

    DataFiles MakeFiles();
    // About `bytes` of text: clauses of characters (frequent ones more often, listed phrases
    // among them), full-width punctuation, some ASCII words, numbers and line breaks.
    std::string MakeText(size_t bytes);

    // Writes the files into `folder` (created if needed), scrambled where the loader expects
    // scrambled files. Returns the bytes written.
    static size_t WriteFiles(const DataFiles& files, const std::string& folder);

  private:
    // A random number below n.
    unsigned R(size_t n) { return static_cast<unsigned>(rng_() % n); }
    std::string Syllable();
    std::string Reading(); // syllable and tone digit
    std::string OrvenaReading();
    const std::string& FrequentCharacter();
    std::string Phrase(const std::string& x);
    std::string PhraseRecords(size_t lines, bool orvena);

    DataSizes sizes_;
    std::mt19937 rng_;
    std::vector<std::string> characters_;  // every character with a reading line
    std::vector<std::string> byFrequency_; // common characters first
    std::vector<std::string> polyphonic_;
    std::vector<std::string> samplePhrases_; // some of the listed phrases, for the text
    std::vector<double> zipf_;               // cumulative weights over byFrequency_
};

} // namespace lumeqa::bench
