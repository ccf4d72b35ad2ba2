#!/usr/bin/env python3
"""Writes real_words.txt: words and short names per script group, taken from
texts that others wrote and that a Debian 12 system holds, for the tests that
measure how list files are read.

The sources: the gettext catalogs of the installed packages
(/usr/share/locale/*/LC_MESSAGES/*.mo), the C library's locale sources
(/usr/share/i18n/locales/, package "locales") and the Qt translations
(/usr/share/qt6/translations/*.qm, package "qt6-translations-l10n").
The choice is seeded, so the same sources give the same file.

Usage: make_real_words.py [OUT]   (default: real_words.txt beside this script)
"""

import gettext
import glob
import os
import random
import re
import struct
import sys
import unicodedata

WORDS_PER_GROUP = 3000

# Group: catalog languages, Qt translation suffixes, C library locales.
GROUPS = {
    # Chinese: half of the words from simplified texts, half from traditional.
    "chinese": (["zh_CN", "zh_Hans"], ["zh_CN"], ["zh_CN", "zh_SG"]),
    "chinese traditional": (
        ["zh_TW", "zh_HK", "zh_Hant"],
        ["zh_TW"],
        ["zh_TW", "zh_HK", "cmn_TW", "yue_HK", "lzh_TW", "hak_TW", "nan_TW"],
    ),
    "japanese": (["ja"], ["ja"], ["ja_JP"]),
    "korean": (["ko"], ["ko"], ["ko_KR"]),
    "latin": (
        ["de", "fr", "es", "pt", "pt_BR", "it", "pl", "cs", "sk", "sl", "hr", "bs", "hu", "ro", "tr", "sv", "da",
         "nb", "nn", "fi", "is", "lt", "lv", "et", "vi", "ca", "gl", "eu", "az", "sq", "cy", "ga", "mt", "eo", "fo",
         "oc", "ast", "uz", "tk", "sr@latin"],
        ["de", "fr", "es", "pt_BR", "pt_PT", "it", "pl", "cs", "sk", "sl", "hr", "hu", "tr", "sv", "da", "nn", "fi",
         "lv", "lt", "ca", "gl"],
        ["de_DE", "fr_FR", "es_ES", "pt_BR", "pt_PT", "it_IT", "pl_PL", "cs_CZ", "sk_SK", "sl_SI", "hr_HR", "hu_HU",
         "ro_RO", "tr_TR", "sv_SE", "da_DK", "nb_NO", "fi_FI", "is_IS", "lt_LT", "lv_LV", "et_EE", "vi_VN", "ca_ES",
         "az_AZ", "sq_AL", "cy_GB", "ga_IE", "mt_MT", "sr_RS@latin", "uz_UZ", "tk_TM"],
    ),
    "greek": (["el"], [], ["el_GR", "el_CY"]),
    "cyrillic": (
        ["ru", "uk", "be", "bg", "sr", "mk", "kk", "ky", "mn", "tt", "tg", "ba", "uz@cyrillic"],
        ["ru", "uk", "bg"],
        ["ru_RU", "uk_UA", "be_BY", "bg_BG", "sr_RS", "mk_MK", "kk_KZ", "ky_KG", "mn_MN", "tt_RU", "tg_TJ",
         "uz_UZ@cyrillic", "sah_RU"],
    ),
}

# Where a text is cut into words: blanks, ASCII punctuation but for the
# hyphen and the apostrophe, and the full stops and commas of CJK texts.
CUT = re.compile(r"[\s!\"#$%&()*+,./:;<=>?@\[\\\]^_`{|}~。，！？：；…]+")
# Texts of programs that are no words.
MARKUP = re.compile(r"%[-+ #0-9.]*[a-zA-Z]|\{[^}]*\}|<[^>]*>|&[a-z]+;|\$\{?\w+\}?|\\[nt]")


def script_of(c):
    name = unicodedata.name(c, "")
    for script in ("CJK", "HIRAGANA", "KATAKANA", "HANGUL", "LATIN", "GREEK", "CYRILLIC"):
        if name.startswith(script) or (" " + script + " ") in name:
            return script
    return None


def belongs(word, group):
    group = group.split()[0]
    scripts = {script_of(c) for c in word if unicodedata.category(c)[0] == "L" and ord(c) > 0x7F}
    scripts.discard(None)
    if group == "chinese":
        return scripts == {"CJK"}
    if group == "japanese":
        return scripts and scripts <= {"CJK", "HIRAGANA", "KATAKANA"}
    if group == "korean":
        return scripts and scripts <= {"HANGUL", "CJK"} and "HANGUL" in scripts
    name = group.upper()
    if scripts != {name}:
        return False
    # Other letters of the word in ASCII only where the group is Latin.
    return all(not (unicodedata.category(c)[0] == "L" and c < "\x80") or group == "latin" for c in word)


def misread(word):
    """Whether the word is itself another word's UTF-8 misread in a Windows
    code page, as some catalogs hold."""
    for cp in ("cp1252", "cp1250"):
        try:
            return word.encode(cp).decode("utf-8") != word
        except (UnicodeEncodeError, UnicodeDecodeError):
            pass
    return False


def words_of(text, group, rnd):
    text = MARKUP.sub(" ", text)
    # Menu mnemonics.
    text = re.sub(r"&(?=\w)", "", text).replace("_", "")
    for piece in CUT.split(text):
        piece = piece.strip("-'")
        if not piece or any(unicodedata.category(c)[0] == "C" for c in piece):
            continue
        cjk = group in ("chinese", "chinese traditional", "japanese")
        if cjk and len(piece) > 8:
            # A clause without blanks: a few characters of it, as a name.
            n = rnd.randint(2, 6)
            at = rnd.randrange(len(piece) - n + 1)
            piece = piece[at:at + n]
        if len(piece) > 24 or not belongs(piece, group) or misread(piece):
            continue
        yield unicodedata.normalize("NFC", piece)


def catalog_texts(path):
    try:
        with open(path, "rb") as f:
            catalog = gettext.GNUTranslations(f)._catalog
    except Exception:
        return
    for key, value in catalog.items():
        if key and isinstance(value, str):
            yield value


def qm_texts(path):
    """The translations of a Qt .qm file: UTF-16 texts of its message block."""
    with open(path, "rb") as f:
        data = f.read()
    at = 16
    while at + 5 <= len(data):
        tag, length = data[at], struct.unpack(">I", data[at + 1:at + 5])[0]
        at += 5
        if tag == 0x69:
            yield from qm_messages(data[at:at + length])
        at += length


def qm_messages(block):
    at = 0
    while at < len(block):
        tag = block[at]
        at += 1
        if tag == 1:  # end of a message
            continue
        if tag == 5:  # obsolete, four bytes
            at += 4
            continue
        if tag not in (3, 6, 7, 8) or at + 4 > len(block):
            return
        length = struct.unpack(">I", block[at:at + 4])[0]
        at += 4
        if length == 0xFFFFFFFF:
            continue
        if tag == 3:
            yield block[at:at + length].decode("utf-16-be", "replace")
        at += length


def locale_texts(path):
    """The quoted strings of a C library locale source, <Uxxxx> decoded."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            source = f.read()
    except OSError:
        return
    for quoted in re.findall(r'"([^"]*)"', source):
        yield re.sub(r"<U([0-9A-Fa-f]{4,6})>", lambda m: chr(int(m.group(1), 16)), quoted)


def group_words(group, rnd, count):
    catalogs, qt, locales = GROUPS[group]
    found = set()
    for lang in catalogs:
        for path in sorted(glob.glob(f"/usr/share/locale/{lang}/LC_MESSAGES/*.mo")):
            for text in catalog_texts(path):
                found.update(words_of(text, group, rnd))
    for suffix in qt:
        for path in sorted(glob.glob(f"/usr/share/qt6/translations/*_{suffix}.qm")):
            for text in qm_texts(path):
                found.update(words_of(text, group, rnd))
    for name in locales:
        for text in locale_texts(f"/usr/share/i18n/locales/{name}"):
            found.update(words_of(text, group, rnd))
    words = sorted(found)
    rnd.shuffle(words)
    return words[:count]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "real_words.txt")
    lines = [
        "# Words and short names per script group, taken from texts others wrote: the gettext",
        "# catalogs of Debian 12 packages, the C library's locale sources and the Qt 6",
        "# translations (qt6-translations-l10n). Made by make_real_words.py.",
    ]
    chinese = group_words("chinese", random.Random("chinese"), WORDS_PER_GROUP // 2)
    for group in GROUPS:
        if group == "chinese":
            continue
        if group == "chinese traditional":
            rest = [w for w in group_words(group, random.Random(group), WORDS_PER_GROUP) if w not in chinese]
            words = sorted(chinese + rest[:WORDS_PER_GROUP - len(chinese)])
            group = "chinese"
        else:
            words = sorted(group_words(group, random.Random(group), WORDS_PER_GROUP))
        print(f"{group}: {len(words)}", file=sys.stderr)
        lines.append(f"[{group}]")
        lines.extend(words)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
