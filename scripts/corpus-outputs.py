#!/usr/bin/env python3
"""Runs every file of tests/data through every option of the test mode and writes one line
per run: the file, the option, what the program printed and a digest of every file it made.
PDF outputs are digested by their page renders (pdftoppm), since their bytes carry the time
they were made. Two listings from two builds show whether a change altered any output:

    scripts/corpus-outputs.py build/app/kelvo-convert > before.txt
    ... change, build ...
    scripts/corpus-outputs.py build/app/kelvo-convert > after.txt
    diff before.txt after.txt
"""

import concurrent.futures
import hashlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

OPTIONS = [
    "png", "jpg", "heic", "tiff", "gif", "bmp", "pdf", "txt", "docx", "rtf", "html", "md",
    "mp4", "mov", "m4a", "wav", "aiff", "compress", "half", "rotate", "strip", "ocr", "qr",
]

TOP = pathlib.Path(__file__).resolve().parent.parent


def digest_pdf(path):
    with tempfile.TemporaryDirectory() as pages:
        subprocess.run(["pdftoppm", "-r", "40", "-png", str(path), pages + "/p"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        whole = hashlib.sha256()
        for page in sorted(pathlib.Path(pages).iterdir()):
            whole.update(page.read_bytes())
        return "pages:" + whole.hexdigest()[:16]


def digest(path):
    if path.suffix.lower() == ".pdf":
        return digest_pdf(path)
    return hashlib.sha256(path.read_bytes()).hexdigest()[:16]


def run_one(program, source, option):
    with tempfile.TemporaryDirectory(prefix="corpus-") as folder:
        copy = pathlib.Path(folder) / source.name
        if source.is_dir():
            shutil.copytree(source, copy)
        else:
            shutil.copy2(source, copy)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=folder)
        result = subprocess.run([program, "--convert-test", str(copy), option], cwd=folder,
                                capture_output=True, text=True, env=env, timeout=600,
                                check=False)
        printed = result.stdout.replace(folder, "<dir>").strip().replace("\n", " | ")
        made = []
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.is_file() and path != copy and copy not in path.parents:
                made.append(f"{path.relative_to(folder)}={digest(path)}")
        return f"{source.relative_to(TOP)} {option} rc={result.returncode} {printed} :: " + \
            " ".join(made)


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else TOP / "build/app/kelvo-convert")
    sources = [p for p in sorted((TOP / "tests/data").rglob("*"))
               if p.is_file() and p.name != "README.md" and p.suffix not in (".py", ".sh")]
    jobs = [(source, option) for source in sources for option in OPTIONS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for line in pool.map(lambda job: run_one(program, *job), jobs):
            print(line, flush=True)


if __name__ == "__main__":
    main()
