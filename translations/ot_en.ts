<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>MessageService</name>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>widgets::Texts</name>
    <message>
        <source>Data inválida</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation type="finished">&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation type="finished">&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation type="finished">&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation type="finished">&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation type="finished">&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation type="finished">&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="finished">E&amp;xit</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation type="finished">Report</translation>
    </message>
</context>
<context>
    <name>framework::TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation type="finished">&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="finished">E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation type="finished">&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation type="finished">&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation type="finished">Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation type="finished">Do you save record?</translation>
    </message>
</context>
</TS>
