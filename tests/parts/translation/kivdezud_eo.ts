<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Ready</source>
        <translation>Preta</translation>
    </message>
</context>
</TS>
