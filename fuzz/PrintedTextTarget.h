#pragma once
// The printed-text fuzz harness's body (fuzz/printed_text.cpp): a fuzzer's
// bytes become text of any script and any code point (chosen from every
// plane and block, decoded as a UTF-16 file with its lone surrogates, as
// UTF-8, or put together from pieces that shapers find hard: right-to-left
// runs, combining sequences, ZWJ emoji, variation selectors and ideographic
// variation sequences, unassigned code points, noncharacters, private use,
// the colour codes and line breaks the printing routines read), and that
// text goes through every text routine the designs print with (across,
// wrapped, clipped, fitted, turned, vertical, fitted entries, the phone book,
// the address labels and the postcard) onto the PDF printer, text layer and
// all, in a job of its own. It holds that the job ends with a whole PDF file
// and that what no installed face holds is told once, in one box.
//
// It sets up a program of its own (folder, settings, the PDF printer, the
// message and file dialogs answered) each time, over whatever another
// harness of the same process installed.
#include <cstddef>
#include <cstdint>

namespace fuzz {

bool PrintedText(const uint8_t* data, size_t size);

}  // namespace fuzz
